/*
 * Fills one ranking row from a RankCellData. Awake looks up the child parts, SetData stores the
 * data and writes the texts, then calls the virtual RefreshHeadImage, which a derived row can
 * override to keep its picture. Parts that are missing are logged and skipped, so the rest of the
 * row still shows.
 */
#include "ui/frontend/RankCell.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/frontend/UIExtension.h"

namespace arena {

namespace {

// A missing child and a child without the wanted component both give null and the same error.
template <typename T>
T* PartNamed(platform::Transform& root, const char* name) {
    platform::Transform* child = root.Find(name);
    T* part = child != nullptr ? child->GetGameObject().GetComponent<T>() : nullptr;
    if (part == nullptr) {
        platform::Log::Error("Rank cell '{0}' has no child '{1}'.", root.GetGameObject().Name(), name);
    }
    return part;
}

}  // namespace

void RankCell::Awake() {
    FindParts();
}

void RankCell::FindParts() {
    platform::Transform& root = GetTransform();
    rankText = PartNamed<platform::Text>(root, "RankText");
    nickNameText = PartNamed<platform::Text>(root, "NameText");
    _headImage = PartNamed<platform::Image>(root, "HeadImage");
}

std::string RankCell::HeadPicturePath(int number) {
    return platform::Format("Rank/Head{0}", number);
}

void RankCell::SetData(const RankCellData& data) {
    Data = data;
    // Covers a call that comes before Awake has run. Only the two texts trigger the new search,
    // but it looks up the head image as well.
    if (rankText == nullptr || nickNameText == nullptr) {
        FindParts();
    }
    if (rankText != nullptr) {
        rankText->SetText(platform::Format("#{0}", Data.RankIndex));
    }
    if (nickNameText != nullptr) {
        nickNameText->SetText(platform::Format("{0}", Data.Nickname));
    }
    RefreshHeadImage();
}

void RankCell::RefreshHeadImage() {
    if (_headImage == nullptr) {
        return;
    }
    // A look only: the cosmetic stream keeps the match's own draws untouched.
    const int number = platform::Random::Cosmetic().Range(1, HeadPictureCount + 1);
    // The range's upper end is exclusive, hence the added 1: with seven pictures the number runs
    // from 1 to 7.
    UIExtension::SetNomalSpriteWithNative(HeadPicturePath(number), _headImage->GetGameObject(), false);
}

}  // namespace arena
