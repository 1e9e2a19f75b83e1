// Writes a sample install of the host game into a folder:
//   make_sample_game FOLDER
// then start the editor with WINEPREFIX=FOLDER/prefix.
#include <exception>
#include <iostream>

#include "SampleGame.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sample_game FOLDER\n";
        return 2;
    }
    try {
        const auto install = veldra::sample::WriteSampleInstall(argv[1]);
        std::cout << "sample install: WINEPREFIX=" << install.prefix << "\n";
        for (const auto& battle : install.battles)
            std::cout << "  " << battle.path << "  (map " << battle.mapName << ", " << battle.columns << " x "
                      << battle.rows << ")\n";
    } catch (const std::exception& e) {
        std::cerr << "make_sample_game: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
