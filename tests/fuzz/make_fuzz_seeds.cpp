// Writes the seed corpus of every fuzz target: make_fuzz_seeds <folder>
// makes <folder>/<target>/ with a few small, well-formed inputs and the
// edge cases around them, so that fuzzing starts from files that reach deep.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "PictureFiles.h"

namespace {

namespace stdfs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class Corpus {
public:
    Corpus(const stdfs::path& root, const std::string& target) : dir_(root / target) {
        stdfs::create_directories(dir_);
    }
    void Add(const Bytes& bytes) {
        std::ofstream out(dir_ / ("seed-" + std::to_string(count_++)), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Add(const std::string& text) { Add(Bytes(text.begin(), text.end())); }

private:
    stdfs::path dir_;
    int count_ = 0;
};

void PutLe(Bytes& out, std::size_t at, std::uint32_t value, int n) {
    for (int i = 0; i < n; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// An overview picture; bytes 0-7 choose the encoding in the fuzz target.
Bytes Ovm(std::int32_t width, std::int32_t height, const Bytes& choice, std::uint16_t (*word)(int, int)) {
    return veldra::testing::OvmFile(width, height, veldra::testing::OvmWords(width, height, word), choice);
}

void OvmSeeds(Corpus& corpus) {
    auto gradient = [](int x, int y) { return static_cast<std::uint16_t>(x * 1637 + y * 331); };
    auto runs = [](int x, int) { return static_cast<std::uint16_t>(x < 5 ? 0x7C00 : x < 7 ? 0x03E0 : 0x001F); };
    auto flat = [](int, int) { return static_cast<std::uint16_t>(0x4210); };
    // Each depth the encoder knows, uncoded and run-length coded.
    for (std::uint8_t depth = 0; depth < 6; ++depth) corpus.Add(Ovm(9, 3, {depth, 1, 0, 0, 0, 4, 1, 0}, runs));
    corpus.Add(Ovm(3, 2, {}, gradient));
    corpus.Add(Ovm(1, 1, {}, flat));
    corpus.Add(Ovm(200, 1, {4, 1}, flat));                          // runs longer than one packet
    corpus.Add(Ovm(130, 1, {4, 1}, gradient));                      // raw packets longer than one packet
    corpus.Add(Ovm(3000, 2, {5, 0}, gradient));                     // rows longer than the file layer's block
    corpus.Add(Ovm(5, 4, {0, 0, 3, 250, 10, 20, 0, 7}, gradient));  // a colour map, origins
    corpus.Add(Ovm(16, 16, {0x85, 1, 0, 0, 250, 10}, gradient));    // a map past the palette's end
    // Dimensions that lie or overflow.
    corpus.Add(Ovm(-1, 1, {}, flat));
    Bytes huge = Ovm(1, 1, {}, flat);
    PutLe(huge, 8, 65536, 4);  // 65536 x 32768 words: 2 x w x h wraps to 0 in 32 bits
    PutLe(huge, 12, 32768, 4);
    corpus.Add(huge);
    Bytes truncated = Ovm(4, 4, {}, gradient);
    truncated.pop_back();
    corpus.Add(truncated);
}

// A TGA as the converter writes it; bytes 0-5 choose the call in the fuzz target.
Bytes Tga(int w, int h, int pictureW, int pictureH, std::uint8_t oldW, std::uint8_t oldH) {
    Bytes out(18, 0);
    PutLe(out, 0, static_cast<std::uint32_t>(pictureW), 2);
    PutLe(out, 2, static_cast<std::uint32_t>(pictureH), 2);
    out[4] = oldW;
    out[5] = oldH;
    out[6] = 10, out[7] = 20, out[8] = 30;
    out[2] = 2;
    PutLe(out, 12, static_cast<std::uint32_t>(w), 2);
    PutLe(out, 14, static_cast<std::uint32_t>(h), 2);
    out[16] = 24;
    for (int i = 0; i < w * h; ++i) {
        out.push_back(static_cast<std::uint8_t>(i * 37));
        out.push_back(static_cast<std::uint8_t>(i * 91));
        out.push_back(static_cast<std::uint8_t>(255 - i));
    }
    return out;
}

void TgaSeeds(Corpus& corpus) {
    corpus.Add(Tga(3, 2, 221, 111, 0, 0));  // enlarged into a 10 x 5 grid
    corpus.Add(Tga(20, 12, 7, 5, 30, 2));   // reduced, over an older picture
    corpus.Add(Tga(1, 1, 1, 1, 0, 0));
    corpus.Add(Tga(4, 4, 0, -3, 0, 0));
    Bytes lying = Tga(2, 2, 23, 23, 0, 0);
    PutLe(lying, 12, 65535, 2);  // a header that claims far more rows than there are
    corpus.Add(lying);
}

Bytes Battle(std::uint8_t index, const std::string& name, std::size_t size = 3400) {
    Bytes out(size, 0x11);
    out[316] = index;
    const std::size_t record = 678 + 472 * static_cast<std::size_t>(index);
    for (std::size_t i = 0; i < name.size() && record + i < size; ++i)
        out[record + i] = static_cast<std::uint8_t>(name[i]);
    if (record + name.size() < size) out[record + name.size()] = 205;
    for (std::size_t k = 0; k < 625 && 2680 + k < size; ++k) out[2680 + k] = static_cast<std::uint8_t>(k % 3);
    return out;
}

void BattleSeeds(Corpus& corpus) {
    corpus.Add(Battle(0, "Kursk2"));
    corpus.Add(Battle(3, "Prokhorov"));  // nine characters, nothing after them
    Bytes seven = Battle(1, "Orel");
    seven[2680] = 7;
    corpus.Add(seven);
    corpus.Add(Battle(4, "Tail", 3305));  // the name lies beyond the end
    corpus.Add(Battle(0, "Short", 3304));
}

void DescriptorSeeds(Corpus& corpus) {
    for (const char* text : {"Kursk\nsteppe\n75\n60\n", "a\r\nb\r\n 9\r\n-9\r\nrest\r\n", "\n\n$F\n7 \n",
                             "x\ny\n120\n2\n", "x\ny\n99\n", ""})
        corpus.Add(std::string(text));
}

void RegistrySeeds(Corpus& corpus) {
    corpus.Add(std::string(
        "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win32\n\n"
        "[Software\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00] 1797599191\n#time=1dd8ef099cfaf2e\n"
        "\"InstalledFrom\"=\"D:\\\\\"\n\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\\\\\"\n\"IType\"=hex:01,00,00,00\n"));
    corpus.Add(
        std::string("WINE REGISTRY Version 2\r\n\r\n#arch=win64\r\n"
                    "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00] 1797599174\r\n"
                    "\"InstalledTo\"=hex(2):43,00,3a,00,5c,00,67,00,61,00,6d,00,65,00,73,00,5c,00,\\\r\n  "
                    "6b,00,76,00,33,00\r\n"
                    "\"InstalledFrom\"=str(2):\"E:\\\\..\\\\..\\\\x\"\r\n\"IType\"=dword:00000001\r\n"));
    corpus.Add(
        std::string("WINE REGISTRY Version 2\n[Software\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00]\n"
                    "\"InstalledTo\"=\"d:\\\\loop\"\n\"InstalledFrom\"=\"Caf\\xe9 \\x65e5\\\\\\\"q\\\"\"\n"
                    "\"IType\"=hex:01,00,00,00,00\n@=\"default\"\n\"Multi\"=str(7):\"a\\0b\\0\"\n"));
    // Continued hex lists in other keys: one swallows a section line, one
    // fails before it can.
    corpus.Add(
        std::string("WINE REGISTRY Version 2\n[Other\\\\A]\n\"Blob\"=hex:01,02,\\\n  03,\\\n"
                    "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00]\n"
                    "\"InstalledTo\"=\"C:\\\\Swallowed\"\n[Other\\\\B]\n\"Bad\"=hex:zz,\\\n"
                    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Varnow\\\\3.00]\n"
                    "\"InstalledTo\"=\"C:\\\\Games\\\\Kv3\"\n\"IType\"=hex:01\n[Other\\\\C]\n"
                    "\"Tail\"=hex(7):41,00,\\\n  42,00\n"));
}

void CommandLineSeeds(Corpus& corpus) {
    corpus.Add(std::string("\"C:\\Ed\\Exe\\Kv2Tga.exe\" \"D:\\Game\\Maps\\Kursk2.ovm\" \"Kursk2.tga\""));
    corpus.Add(std::string("prog a\\\\\\\"b \"c\"\"d\" \"\" \te\\\\\"f g\"  "));
    static const char kPieces[] = "\"my tools\\conv\"\0arg one\0tail\\\\\0\"";
    corpus.Add(std::string(kPieces, sizeof kPieces - 1));
}

// Recovery files as the editor writes them: a whole record, one with an
// escaped path, and one cut short.
void RecoverySeeds(Corpus& corpus) {
    const auto record = [](const std::string& path, int seed) {
        std::string text =
            "veldra-recovery 1\nbattle " + path + "\nfingerprint 9ae16a3b2f90c9d7\nwritten 1797636000\ncells\n";
        for (int row = 0; row < 25; ++row)
            for (int column = 0; column < 25; ++column)
                text += std::to_string((row * 25 + column) * seed % 256) + (column == 24 ? "\n" : " ");
        return text;
    };
    corpus.Add(record("/home/player/.wine/drive_c/Games/Kv3/Games/Battles/Steppe Assault", 1));
    corpus.Add(record("C:\\x5cGames\\x5cBattles\\x5c\xd0\x9a\xd1\x83\xd1\x80\xd1\x81\xd0\xba\\x09x", 7));
    corpus.Add(record("/b", 3).substr(0, 300));
}

void DeploymentTextSeeds(Corpus& corpus) {
    std::string rows;
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 25; ++column)
            rows += (column ? " " : "") + std::string(column < row ? "G" : column == row ? "205" : ".");
        rows += "\n";
    }
    corpus.Add("veldra-deployment 1\n# rows from the top\nmap Kursk2\n" + rows);
    corpus.Add("\xEF\xBB\xBFveldra-deployment 1\r\n\r\n  map \\x20a\\x23b # ref\r\nG\tR 0 1 2 # a short row\r\n");
    corpus.Add(std::string("veldra-deployment 2\nmap\n"));
}

// The first byte chooses: even, the entry file as it follows; odd, a sound
// entry of w x h x c (the next three bytes), changed at a position by a byte.
void PictureCacheSeeds(Corpus& corpus) {
    corpus.Add(Bytes{1, 3, 2, 2, 0, 0, 0, 10, 20, 30, 40});  // sound, unchanged
    corpus.Add(Bytes{1, 8, 8, 3, 0, 40, 0x55, 1, 2, 3});     // a pixel changed
    corpus.Add(Bytes{1, 2, 2, 4, 0, 9, 1, 7});               // the header changed
    corpus.Add(Bytes{1, 0, 0, 1, 0, 0, 0});                  // no pixels
    corpus.Add(std::string("\x02VLDRPIC1"));                 // the magic alone
    corpus.Add(std::string("\x00"));                         // an empty entry
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <folder>\n";
        return 2;
    }
    const stdfs::path root = argv[1];
    Corpus ovm(root, "ovm_tga_fuzz");
    OvmSeeds(ovm);
    Corpus program(root, "kv2tga_program_fuzz");
    OvmSeeds(program);
    Corpus tga(root, "tga_picture_fuzz");
    TgaSeeds(tga);
    Corpus battle(root, "battle_file_fuzz");
    BattleSeeds(battle);
    Corpus battleSave(root, "battle_save_fuzz");
    BattleSeeds(battleSave);
    Corpus descriptor(root, "map_descriptor_fuzz");
    DescriptorSeeds(descriptor);
    Corpus registry(root, "wine_registry_fuzz");
    RegistrySeeds(registry);
    Corpus line(root, "command_line_fuzz");
    CommandLineSeeds(line);
    Corpus deployment(root, "deployment_text_fuzz");
    DeploymentTextSeeds(deployment);
    Corpus recovery(root, "recovery_file_fuzz");
    RecoverySeeds(recovery);
    Corpus pictures(root, "picture_cache_fuzz");
    PictureCacheSeeds(pictures);
    return 0;
}
