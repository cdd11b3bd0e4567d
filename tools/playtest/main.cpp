/*
 * Reads the command line, sets up a headless run and either lists the scenes or plays a script
 * from a file or standard input. The exit code is 0 only if the script got through with no faults.
 * Errors are thrown from wherever they arise, and end up in the handlers at the bottom.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "playtest/scratch_folder.h"
#include "playtest/script_player.h"

int main(int argc, char** argv) {
    using namespace kerb;
    HeadlessRun::Options options;
    std::string script, dataFolder, size = "1280x720";
    bool listScenes = false;

    CLI::App flags("Plays Kerbside from a script, without a window.", "playtest");
    flags.add_option("SCRIPT", script, "The script; - reads standard input");
    flags.add_option("--data", dataFolder, "The data folder; a fresh one if not given")->type_name("DIR");
    flags.add_option("--seed", options.engine.seed, "One seed and one script give one run")->capture_default_str();
    flags.add_option("--size", size, "The screen's size in pixels")->type_name("WxH")->capture_default_str();
    flags.add_flag("--render", options.drawsEveryFrame, "Draw every frame, not only screenshots");
    flags.add_flag("--scenes", listScenes, "List the scenes and stop");

    try {
        flags.parse(argc, argv);
        if (!parseSize(size)) fail("--size: expected a size such as 1280x720, not {}", size);
        std::ifstream file(script);
        // For \"-\" and --scenes the file is never read, so it does not matter that it failed to
        // open.
        if (!listScenes && script != "-" && !file) fail("cannot read the script \"{}\"", script);

        // Declared before `run`, and so destroyed after it: the folder must outlast the engine
        // that keeps its data there. It is made even when --data names another.
        const ScratchFolder fresh;
        options.engine.dataFolder = dataFolder.empty() ? fresh.path() : std::filesystem::path(dataFolder);
        options.engine.screenSize = *parseSize(size);
        HeadlessRun run(options);
        if (listScenes) {
            for (const std::string& name : scenes::names()) fmt::print("{}\n", name);
        } else {
            ScriptPlayer(run).play(script == "-" ? std::cin : file);
        }
        return faultCount() == 0 ? 0 : 1;
    } catch (const CLI::Success& request) {
        // CLI11 throws a Success for --help, and exit() prints the text. The type derives from
        // std::exception, so this handler must come first, or a request for help would be logged
        // as an error.
        return flags.exit(request);
    } catch (const std::exception& error) {
        log::error("{}", error.what());
        return 1;
    }
}
