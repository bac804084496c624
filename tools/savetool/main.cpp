// savetool dump [--tournament] FILE        prints a save file as JSON
// savetool pack [--tournament] JSON FILE   writes a save file from JSON
#include "core/SaveFormat.h"
#include "engine/Files.h"
#include "tools/savetool/SaveJson.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fputs("usage: savetool dump [--tournament] FILE\n"
               "       savetool pack [--tournament] JSON FILE\n", stderr);
    return 2;
}

} // namespace

// Exit codes: 0 once the command has run, 1 when reading, parsing, converting or writing throws, 2
// for a command line that matches neither form.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return Usage();
    }
    std::string command = args[0];
    args.erase(args.begin());
    bool tournament = false;
    // The flag counts only directly after the command. In "dump FILE --tournament" it stays in the
    // list as a second argument, the count no longer fits and the usage text appears.
    if (!args.empty() && args[0] == "--tournament") {
        tournament = true;
        args.erase(args.begin());
    }
    auto& files = Engine::LocalFileSystem::Shared();
    try {
        if (command == "dump" && args.size() == 1) {
            Engine::Json json = tournament ? SaveTool::ToJson(Keldrin::SaveFormat::ReadTournament(args[0], files))
                                           : SaveTool::ToJson(Keldrin::SaveFormat::Read(args[0], files));
            std::cout << json.dump(2) << "\n";
            return 0;
        }
        if (command == "pack" && args.size() == 2) {
            auto text = files.ReadAll(args[0]);
            Engine::Json json = Engine::Resources::ParseJson(std::string(text.begin(), text.end()), args[0]);
            std::vector<uint8_t> bytes;
            if (tournament) {
                bytes = Keldrin::SaveFormat::WriteTournament(SaveTool::TournamentFromJson(json));
            } else {
                int32_t progress = 0;
                bytes = Keldrin::SaveFormat::Write(SaveTool::SaveFromJson(json), progress);
            }
            // Conversion is finished before the target is touched, so malformed JSON or a missing
            // key throws first and leaves an existing file as it was.
            files.Write(args[1], bytes);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "savetool: %s\n", e.what());
        return 1;
    }
    // Reached by an unknown command or a wrong number of arguments, since both branches above
    // return on success.
    return Usage();
}
