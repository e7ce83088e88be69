/*
 * Turns an asset name into rendered samples: the name is resolved to a file, the text is parsed
 * into a recipe, and the recipe is rendered at the bank's sample rate. Both outcomes are cached by
 * asset name, so later calls skip all of these steps.
 */
#include "platform/sound/recipe/SoundBank.h"

#include <utility>
#include <vector>

#include "platform/sound/recipe/SoundRecipeParser.h"
#include "platform/sound/recipe/SoundRenderer.h"

namespace platform {

SoundBank::SoundBank(AssetRoot root, int sampleRate) : m_Root(std::move(root)), m_SampleRate(sampleRate) {}

bool SoundBank::LoadRecipe(const AssetRoot& root, const std::string& assetName, SoundRecipe& recipe,
                           std::string& error) {
    std::string relative;
    if (!AssetRoot::ResolveName(Folder, assetName, relative, error)) {
        return false;
    }
    std::string text;
    if (!root.ReadText(relative, text, error, 1024u * 1024u)) {
        error = root.DisplayName(relative) + ": " + error;
        return false;
    }
    std::vector<std::string> errors;
    if (SoundRecipeParser::Parse(text, root.DisplayName(relative), recipe, errors)) {
        return true;
    }
    // The lines are appended below, so text left from the caller must go first.
    error.clear();
    for (const std::string& line : errors) {
        error += (error.empty() ? "" : "\n") + line;
    }
    return false;
}

const PcmBuffer* SoundBank::Get(const std::string& assetName, std::string* error) {
    auto found = m_Sounds.find(assetName);
    if (found == m_Sounds.end()) {
        Entry entry;
        SoundRecipe recipe;
        if (LoadRecipe(m_Root, assetName, recipe, entry.Error)) {
            entry.Pcm = std::make_unique<PcmBuffer>(SoundRenderer::Render(recipe, m_SampleRate));
        }
        // Failed entries are stored with a null Pcm. Entries are never removed, so a returned
        // pointer stays good as long as the bank keeps them.
        found = m_Sounds.emplace(assetName, std::move(entry)).first;
    }
    if (found->second.Pcm == nullptr && error != nullptr) {
        *error = found->second.Error;
    }
    return found->second.Pcm.get();
}

}  // namespace platform
