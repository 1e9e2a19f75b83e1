/*
 * Turns the command line into a RenderRequest and hands it to a picture module loaded at run time.
 * The outputs are worked out first, then compared with the battle files, and only after that is
 * the module loaded, so a wrong -o ends the run before any picture is drawn. Misuse of -o leaves
 * RenderOutputs as an exception, while an output that is a battle, or a module that does not load,
 * comes back as an exit status.
 */
#include "cli/RenderCommand.h"

#include <filesystem>
#include <map>
#include <thread>

#include "cli/BattleRoad.h"
#include "cli/Commands.h"
#include "cli/ConsoleUi.h"
#include "cli/OutputFile.h"
#include "cli/RenderRequest.h"
#include "platform/FileSystem.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace veldra::cli {

namespace {

namespace stdfs = std::filesystem;

bool StderrIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

// The module's entry point, or nothing after telling the user.
RenderEntry LoadRenderModule() {
    const std::string path =
        fs::ProgramDirectory() + fs::kSep + kRenderModuleFolder + fs::kSep + kRenderModuleName;
#ifdef _WIN32
    HMODULE module = LoadLibraryA(path.c_str());
    if (!module) {
        Report("Cannot render: the picture module " + path + " cannot be loaded");
        return nullptr;
    }
    // Through void (*)(), the type that stands for any function, as GetProcAddress's answer does.
    auto entry =
        reinterpret_cast<RenderEntry>(reinterpret_cast<void (*)()>(GetProcAddress(module, kRenderEntryName)));
#else
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // dlerror may answer null, from which no string can be built; the path is told instead.
        const char* why = dlerror();
        Report("Cannot render: the picture module cannot be loaded: " + std::string(why ? why : path));
        return nullptr;
    }
    auto entry = reinterpret_cast<RenderEntry>(dlsym(module, kRenderEntryName));
#endif
    if (!entry) Report("Cannot render: " + path + " is no picture module of this program");
    // The module is not unloaded after this: the entry point is an address inside it.
    return entry;
}

}  // namespace

std::vector<std::string> RenderOutputs(const std::vector<std::string>& battles, const std::string& output) {
    std::error_code ec;
    // With an error code the query does not throw: a path that does not exist simply counts as no
    // folder.
    const bool folder = stdfs::is_directory(output, ec);
    const auto inFolder = [&](const std::string& battle) {
        // Only the last extension is replaced, and the battle's own folder is dropped:
        // fights/hill.v2.dat becomes hill.v2.png in the output folder.
        const stdfs::path name = stdfs::path(battle).filename().replace_extension(".png");
        return (stdfs::path(output) / name).string();
    };
    if (battles.size() == 1) return {AbsolutePath(folder ? inFolder(battles[0]) : output)};

    if (!folder && stdfs::exists(output, ec))
        throw UsageError("-o " + output + " must be a folder when several battles are rendered");
    std::vector<std::string> outputs;
    std::map<std::string, std::string> taken;  // PNG -> the battle that takes it
    for (const std::string& battle : battles) {
        const std::string png = AbsolutePath(inFolder(battle));
        // emplace leaves an earlier entry alone, so at still names the battle that took the PNG
        // first. a/hill.dat and b/hill.dat collide here, as does one battle given twice.
        const auto [at, fresh] = taken.emplace(png, battle);
        if (!fresh) throw UsageError(battle + " and " + at->second + " would both be drawn into " + png);
        outputs.push_back(png);
    }
    // The folder is made only after all names are settled, so a collision leaves no empty folder
    // behind.
    if (!folder) {
        stdfs::create_directories(output, ec);
        if (ec) throw std::runtime_error("Cannot make the folder " + output + ": " + ec.message());
    }
    return outputs;
}

int RunRender(const Arguments& args) {
    RenderRequest request;
    request.outputs = RenderOutputs(args.operands, args.output);
    // No picture may land on a battle of the command, however it is named.
    std::vector<NamedInput> battles;
    for (const std::string& battle : args.operands) battles.push_back({"battle", battle});
    if (!OutputsAreNoInputs("render", request.outputs, battles)) return kUsageStatus;
    for (const std::string& battle : args.operands) request.battles.push_back(AbsolutePath(battle));
    request.game = args.game;
    if (!request.game.gameDir.empty()) request.game.gameDir = AbsolutePath(request.game.gameDir);
    if (!request.game.mapDir.empty()) request.game.mapDir = AbsolutePath(request.game.mapDir);
    request.zoom = args.zoom;
    // hardware_concurrency may answer 0 when the number is unknown; the max below then still gives
    // one job.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    request.jobs = args.jobs > 0 ? args.jobs : std::max(1, cores);
    request.progress = StderrIsTerminal();

    const RenderEntry entry = LoadRenderModule();
    // The module gets a pointer to this local request, which stays valid because the call returns
    // only when the render is over.
    return entry ? entry(&request) : 1;
}

}  // namespace veldra::cli
