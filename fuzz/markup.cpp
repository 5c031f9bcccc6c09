#include "Fuzz.h"
#include "SoundSystem.h"
#include "StringsManager.h"
#include "TextureManager.h"
#include "Utils.h"
#include "interfaces/dialogs/CaptionDialog.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace {

/// The services that a dialog draws on, with the game's own fonts, started once and without a game around them.
struct Services {
    Services() {
        Utils::Reset(runtime);
        Utils::Init(runtime.stage);
        TextureManager::Init();
        StringsManager::Init();
        SoundSystem::InitSounds();
    }

    platform::TemporaryFolder data;
    platform::Runtime runtime{{.dataFolder = data.path()}};
};

}  // namespace

// Any text can be read, laid out in paragraphs and typed, answers and all.
void fuzz(std::string_view text) {
    static const Services services;
    CaptionDialog dialog({.text = text, .isQuestionButton = text.size() % 2 == 1});
    for (int frame = 0; frame < 40; ++frame) {
        dialog.update();
        if (frame % 8 == 7) dialog.processInput();
    }
    dialog.renderAll();
}
