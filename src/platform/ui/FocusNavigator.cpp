/*
 * Moves a focus between the pressable objects below a scope object and presses them through the
 * pointer router, as a tap at their centre would. SetScope comes first: without a scope there are
 * no candidates, so nothing can be focused or pressed. Move, Submit and PressBack gather the
 * candidates afresh on each call, so they follow changes in the tree. Update drops a focus that is
 * gone or can no longer be pressed, and keeps the ring on the focused object as it moves.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyButton.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIPointerPress.h"

namespace platform {

namespace {

constexpr const char* kRingSprite = "Normal/Common/FocusRing";

// Something a tap presses: it takes a press or a click, and is not a surface that is dragged (a slider, a scroll
// area, the stick), where a tap at the centre would set a value instead of pressing.
bool IsTapTarget(const GameObject& object, bool shownOnly = true) {
    bool takesTap = false;
    for (const auto& component : object.Components()) {
        // With shownOnly off, a component counts by its own switch alone, so objects that are
        // hidden at the moment are found too.
        if (shownOnly ? !component->IsActiveAndEnabled() : !component->Enabled()) {
            continue;
        }
        // One drag handler rules out the whole object, even if an earlier component already took
        // taps.
        if (dynamic_cast<const IDragHandler*>(component.get()) != nullptr) {
            return false;
        }
        takesTap = takesTap || dynamic_cast<const IPointerDownHandler*>(component.get()) != nullptr ||
                   dynamic_cast<const IPointerClickHandler*>(component.get()) != nullptr;
    }
    return takesTap;
}

// Adds a parent before its children and siblings in their order. Callers rely on this: Move falls
// back to the first entry, and BackButton lets later ones win ties. An inactive object ends its
// whole branch.
void Collect(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (IsTapTarget(object)) {
        out.push_back(&object);
    }
    for (Transform* child : object.GetTransform().Children()) {
        Collect(child->GetGameObject(), out);
    }
}

// Unlike Collect, this also searches inactive branches, and it stops at the first hit.
bool AnyTapTarget(const GameObject& object) {
    if (IsTapTarget(object, false)) {
        return true;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (AnyTapTarget(child->GetGameObject())) {
            return true;
        }
    }
    return false;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* object) {
    return object != nullptr && std::find(list.begin(), list.end(), object) != list.end();
}

}  // namespace

FocusNavigator::FocusNavigator(PointerRouter& router, GameObject& ringParent)
    : m_Router(router), m_RingParent(ringParent) {}

void FocusNavigator::SetScope(GameObject* root) {
    // Setting the same scope again keeps the focus; a new one clears it, since the old object may
    // lie outside the new scope.
    if (root != m_Scope) {
        m_Scope = root;
        m_Focused = nullptr;
        PlaceRing();
    }
}

bool FocusNavigator::HasTapTargets(const GameObject& root) {
    return AnyTapTarget(root);
}

bool FocusNavigator::CanPress(const GameObject& object) const {
    if (UIPointerPress::CheckPressable(m_Router, object) != UIPointerPress::Check::Pressable) {
        return false;
    }
    // A view slid off the screen keeps its buttons active; the keys must not reach what the player cannot see.
    glm::vec2 at{0.0f};
    // The ring parent's rectangle stands for the visible screen. Only the centre has to lie inside
    // it, so a button partly over the edge can still be pressed. Without a RectTransform this
    // limit is not applied.
    const auto* screen = m_RingParent.GetComponent<RectTransform>();
    return UIPointerPress::Centre(object, at) && (screen == nullptr || screen->WorldRect().Contains(at));
}

std::vector<GameObject*> FocusNavigator::Candidates() const {
    std::vector<GameObject*> all;
    if (m_Scope == nullptr) {
        return all;
    }
    Collect(*m_Scope, all);
    std::vector<GameObject*> pressable;
    for (GameObject* object : all) {
        if (CanPress(*object)) {
            pressable.push_back(object);
        }
    }
    return pressable;
}

// If several candidates are marked Primary, the first in hierarchy order is taken.
GameObject* FocusNavigator::Primary() const {
    for (GameObject* object : Candidates()) {
        if (const auto* key = object->GetComponent<KeyButton>(); key != nullptr && key->Primary) {
            return object;
        }
    }
    return nullptr;
}

GameObject* FocusNavigator::BackButton() const {
    GameObject* best = nullptr;
    // Starting from the lowest int lets a button of any rank win, negative ones included. With
    // ranks 1, 3, 3 in hierarchy order, the last one is returned.
    int bestRank = std::numeric_limits<int>::min();
    for (GameObject* object : Candidates()) {
        const auto* key = object->GetComponent<KeyButton>();
        // Later in the hierarchy is drawn on top: among equal ranks the one over the others goes first.
        if (key != nullptr && key->BackNow() && key->BackRank >= bestRank) {
            best = object;
            bestRank = key->BackRank;
        }
    }
    return best;
}

// Returns the index of the best rectangle in the given direction, or -1 if `from` is out of range
// or nothing lies that way.
int FocusNavigator::Nearest(const std::vector<UIRect>& rects, int from, NavDirection direction) {
    if (from < 0 || from >= static_cast<int>(rects.size())) {
        return -1;
    }
    const glm::vec2 origin = rects[static_cast<std::size_t>(from)].Center();
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        if (i == from) {
            continue;
        }
        const glm::vec2 d = rects[static_cast<std::size_t>(i)].Center() - origin;
        float along = 0.0f;
        float across = 0.0f;
        switch (direction) {
            // World y grows upwards, so Up looks for a positive difference.
            case NavDirection::Up:
                along = d.y;
                across = d.x;
                break;
            case NavDirection::Down:
                along = -d.y;
                across = d.x;
                break;
            case NavDirection::Left:
                along = -d.x;
                across = d.y;
                break;
            case NavDirection::Right:
                along = d.x;
                across = d.y;
                break;
        }
        // Half a pixel of slack: buttons of one row whose centres differ by rounding are not above each other.
        if (along <= 0.5f) {
            continue;
        }
        // Sideways distance costs double, so a button straight ahead beats a closer one off to the
        // side. Going Right, an offset of (100, 0) scores 100, while (60, 30) scores 60 + 2 * 30 =
        // 120 and loses. On a tie the earlier one stays.
        const float score = along + 2.0f * std::abs(across);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

bool FocusNavigator::Move(NavDirection direction) {
    const std::vector<GameObject*> candidates = Candidates();
    if (candidates.empty()) {
        m_Focused = nullptr;
        return false;
    }
    // Without a valid focus, the first key press only places it, whatever the direction: on the
    // primary button, or else on the first candidate.
    if (!Contains(candidates, m_Focused)) {
        GameObject* primary = Primary();
        m_Focused = primary != nullptr ? primary : candidates.front();
        PlaceRing();
        return true;
    }
    std::vector<UIRect> rects;
    int from = -1;
    for (GameObject* object : candidates) {
        if (object == m_Focused) {
            // The size before the push is the index this object's rectangle is about to get. Both
            // lists run in step, so the result of Nearest also indexes the candidates.
            from = static_cast<int>(rects.size());
        }
        rects.push_back(object->GetComponent<RectTransform>()->WorldRect());
    }
    const int next = Nearest(rects, from, direction);
    if (next < 0) {
        return false;
    }
    m_Focused = candidates[static_cast<std::size_t>(next)];
    PlaceRing();
    return true;
}

bool FocusNavigator::Press(GameObject& object) {
    glm::vec2 at{0.0f};
    // Refused while the UI still holds a press of the key pointer, so two key presses do not
    // overlap.
    if (!UIPointerPress::Centre(object, at) || m_Router.IsPressTakenByUI(KeyPointerId)) {
        return false;
    }
    // Down and up share one point, which a button needs for its click. The object is not used
    // after PointerDown, whose handlers may change the tree.
    m_Router.PointerDown(KeyPointerId, at);
    m_Router.PointerUp(KeyPointerId, at);
    return true;
}

bool FocusNavigator::Submit() {
    const std::vector<GameObject*> candidates = Candidates();
    // A focus that is no longer a candidate is passed over for the primary button, without being
    // cleared here.
    GameObject* target = Contains(candidates, m_Focused) ? m_Focused : Primary();
    return target != nullptr && Press(*target);
}

bool FocusNavigator::PressBack() {
    GameObject* back = BackButton();
    return back != nullptr && Press(*back);
}

void FocusNavigator::Update() {
    if (m_Focused != nullptr) {
        // Every frame: a walk for the focus being still there, one check of the focused button only.
        std::vector<GameObject*> all;
        Collect(*m_Scope, all);
        // The order matters: Contains only compares addresses, so CanPress looks into the focused
        // object only once the walk has found it still in the scope. The scope cannot be null
        // here, because SetScope clears the focus whenever the scope changes.
        if (!Contains(all, m_Focused) || !CanPress(*m_Focused)) {
            m_Focused = nullptr;
        }
    }
    PlaceRing();
}

bool FocusNavigator::RingShown() const {
    // False as well when the ring itself is on but an object above it is inactive.
    return m_Ring != nullptr && m_Ring->ActiveInHierarchy();
}

void FocusNavigator::BuildRing() {
    m_Ring = &m_RingParent.CreateChild("FocusRing");
    auto& rect = m_Ring->AddComponent<RectTransform>();
    // With anchors and pivot at the lower left corner, AnchoredPosition is the offset from the
    // parent's corner and SizeDelta is the full size, which is what PlaceRing writes.
    rect.AnchorMin = glm::vec2(0.0f);
    rect.AnchorMax = glm::vec2(0.0f);
    rect.Pivot = glm::vec2(0.0f);
    Canvas& canvas = m_Ring->AddComponent<Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortingOrder = RingSortingOrder;
    // Four bars along the edges: the button stays readable inside.
    struct Edge {
        const char* Name;
        glm::vec2 Min, Max, Pivot, Size;
    };
    // Each bar is stretched along its side by the anchors and has a fixed thickness, growing
    // inwards from the pivot. Top, for example, spans x from 0 to 1 at y = 1 and hangs down from
    // there. The bars therefore follow each new ring size without being touched again.
    const Edge edges[] = {
        {"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, RingThickness}},
        {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, RingThickness}},
        {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {RingThickness, 0}},
        {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {RingThickness, 0}},
    };
    for (const Edge& edge : edges) {
        GameObject& bar = m_Ring->CreateChild(edge.Name);
        auto& barRect = bar.AddComponent<RectTransform>();
        barRect.AnchorMin = edge.Min;
        barRect.AnchorMax = edge.Max;
        barRect.Pivot = edge.Pivot;
        barRect.SizeDelta = edge.Size;
        barRect.AnchoredPosition = glm::vec2(0.0f);
        Image& image = bar.AddComponent<Image>();
        image.SetSpriteName(kRingSprite);
        // The bars lie over the button's edges and must not catch the pointer in its place.
        image.RaycastTarget = false;
    }
}

// Brings the ring in line with m_Focused and can be called at any time. The ring is built at the
// first focus, then hidden and reused.
void FocusNavigator::PlaceRing() {
    if (m_Focused == nullptr) {
        if (m_Ring != nullptr && m_Ring->ActiveSelf()) {
            m_Ring->SetActive(false);
        }
        return;
    }
    if (m_Ring == nullptr) {
        BuildRing();
    }
    const UIRect target = m_Focused->GetComponent<RectTransform>()->WorldRect();
    const auto* parent = m_RingParent.GetComponent<RectTransform>();
    // The lower bound keeps the divisions below from dividing by zero when the parent is scaled to
    // nothing.
    const glm::vec2 scale = glm::max(parent->ChildScale(), glm::vec2(1e-6f));
    const glm::vec2 origin = parent->WorldRect().Min;
    auto& rect = *m_Ring->GetComponent<RectTransform>();
    // World units become the parent's own units. At scale 2, a 200x80 button lying (100, 40) from
    // the parent's corner gives (50, 20) and 100x40. The outset is then taken off the corner once
    // and added to the size twice, so the ring sticks out equally on all sides.
    rect.AnchoredPosition = (target.Min - origin) / scale - glm::vec2(RingOutset);
    rect.SizeDelta = target.Size() / scale + glm::vec2(2.0f * RingOutset);
    // Switched on last, so a hidden ring reappears at its new place and not at the old one.
    if (!m_Ring->ActiveSelf()) {
        m_Ring->SetActive(true);
    }
}

}  // namespace platform
