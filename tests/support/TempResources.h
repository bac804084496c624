#pragma once
// The resources folder pointed at a fresh temp folder for the life of a test, and back afterwards.

#include "engine/Resources.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace TestSupport {

class TempResources {
public:
    // Makes the given sub-folders ("Textures", "Floors/Layouts/Binary") in the new root.
    explicit TempResources(std::initializer_list<const char*> folders = {}) : _oldRoot(Engine::Resources::Root()) {
        for (const char* folder : folders) {
            std::filesystem::create_directories(_folder.Path() / folder);
        }
        Engine::Resources::SetRoot(_folder.Path().string());
    }
    ~TempResources() { Engine::Resources::SetRoot(_oldRoot); }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TempFolder _folder;
    std::string _oldRoot;
};

} // namespace TestSupport
