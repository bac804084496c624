// The layout tool: builds binary floor layouts from their JSON sources, dumps binaries back to
// JSON, and checks the whole content set.
//
//   layouttool build <source.json> <layout.bytes>
//   layouttool dump <layout.bytes> [<source.json>]
//   layouttool check <resources folder>

#include "engine/Resources.h"
#include "tower/ContentCheck.h"
#include "tower/LayoutJson.h"
#include "tower/LayoutWriter.h"
#include "tower/MapGenerator.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the whole file in binary mode, since it serves layouts as well as JSON and no byte may be
// translated on the way.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Engine::ResourceError("Cannot open \"" + path + "\"");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes through a temporary file so that a failed run never leaves half a layout behind.
void WriteFile(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    fs::path target(path);
    // A bare file name such as "a.bytes" has no parent path, so there is no folder to create.
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path());
    }
    fs::path temp = target;
    // The suffix is added to the full name, "a.bytes" becoming "a.bytes.tmp", so the temporary
    // file sits in the target's folder and the rename moves nothing across folders.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one check covers
        // them too. The enclosing block then closes the file before it is renamed.
        if (!out.flush()) {
            throw Engine::ResourceError("Cannot write \"" + temp.string() + "\"");
        }
    }
    fs::rename(temp, target);
}

// The layout is complete in memory before WriteFile runs, so a source that can't be read or
// converted leaves an existing output untouched.
int Build(const std::string& source, const std::string& output) {
    Keldrin::Floor floor = Keldrin::LayoutJson::Read(Engine::Resources::ParseJson(ReadFile(source), source), source);
    std::vector<uint8_t> bytes = Keldrin::LayoutWriter::ToBytes(floor, source);
    WriteFile(output, std::string(bytes.begin(), bytes.end()));
    return 0;
}

int Dump(const std::string& input, const std::string& output) {
    std::string bytes = ReadFile(input);
    // The span only views the string's memory, so `bytes` has to stay alive and unchanged during
    // the call.
    Keldrin::Floor floor = Keldrin::MapGenerator::ConvertFromBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), input);
    std::string text = Keldrin::LayoutJson::Format(floor);
    if (output.empty()) {
        std::cout << text;
    } else {
        WriteFile(output, text);
    }
    return 0;
}

// Run takes no folder, so the root is set first. Problems are all printed, not just the first, and
// any of them makes the exit code 1.
int Check(const std::string& root) {
    Engine::Resources::SetRoot(root);
    std::vector<std::string> problems = Keldrin::ContentCheck::Run();
    for (const std::string& p : problems) {
        std::cerr << "layouttool: " << p << "\n";
    }
    if (!problems.empty()) {
        std::cerr << "layouttool: " << problems.size() << " problem(s) in " << root << "\n";
        return 1;
    }
    std::cout << "layouttool: content set in " << root << " is sound\n";
    return 0;
}

int Usage() {
    std::cerr << "usage: layouttool build <source.json> <layout.bytes>\n"
                 "       layouttool dump <layout.bytes> [<source.json>]\n"
                 "       layouttool check <resources folder>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "build") {
            return Build(args[1], args[2]);
        }
        if ((args.size() == 2 || args.size() == 3) && args[0] == "dump") {
            // A missing third argument becomes an empty string, which Dump takes as a request to
            // print to stdout.
            return Dump(args[1], args.size() == 3 ? args[2] : std::string());
        }
        if (args.size() == 2 && args[0] == "check") {
            return Check(args[1]);
        }
    } catch (const std::exception& e) {
        std::cerr << "layouttool: " << e.what() << "\n";
        return 1;
    }
    // Reached when no command matches, an unknown name or a wrong number of arguments alike; exit
    // code 2 tells this from a failed command's 1.
    return Usage();
}
