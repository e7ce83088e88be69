/*
 * Presses the buttons of open forms, at most one per Update. For each known form, Decide names the
 * button wanted now and Act presses it or checks how long the form has waited. A Visit, found by
 * the form's serial id, keeps the progress between frames: Decide reads its step, and both Decide
 * and Act can move it on. All waits run on m_Time, the sum of the frame times passed in, and
 * BeginMatch has to come before a match's forms so that its own policy answers them.
 */
#include "app/autoplay/FormPilot.h"

#include <algorithm>
#include <array>

#include "core/game/Game.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/UIPointerPress.h"

namespace arena {

using platform::Log;
using platform::UIPointerPress;

namespace {

// Update ignores a form that is not listed here, so a new branch in Decide needs its name added
// and the array size raised.
constexpr std::array<std::string_view, 10> KnownForms = {
    "HomeForm", "SuccessForm", "FailForm",       "TiedForm",        "ReviveForm",
    "RankForm", "RewardForm",  "SkinUnlockForm", "LevelRewardForm", "GetRewardForm",
};
constexpr const char* CardVideoButton = "VideoBtn";

// Steps of the forms that offer a video before the plain way.
enum VideoStep { OfferVideo = 0, WatchVideo = 1, PlainWay = 2 };
// Steps of the level reward: the free card, one paid card, its video, then skip.
enum RewardStep { FreeCard = 0, VideoCard = 1, WatchCard = 2, Skip = 3 };

// Looks one level down only and returns hidden children too, which lets CollectCards recognise a
// card whose video button is not shown yet.
platform::GameObject* DirectChild(const platform::GameObject& object, std::string_view name) {
    for (platform::Transform* child : object.GetTransform().Children()) {
        if (child->GetGameObject().Name() == name) {
            return &child->GetGameObject();
        }
    }
    return nullptr;
}

// The level reward's cards, in layout order: the shown objects that carry a video button of their own.
void CollectCards(platform::GameObject& object, std::vector<platform::GameObject*>& cards) {
    // A hidden object excludes everything below it.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (DirectChild(object, CardVideoButton) != nullptr) {
        cards.push_back(&object);
        // The search stops at a card, so nothing inside it can be taken for another card.
        return;
    }
    for (platform::Transform* child : object.GetTransform().Children()) {
        CollectCards(child->GetGameObject(), cards);
    }
}

}  // namespace

// The policy of match 1 applies until BeginMatch is called.
FormPilot::FormPilot(platform::UIManager& ui, std::uint64_t seed)
    : m_UI(ui), m_Seed(seed), m_Policy(FormPolicy::For(seed, 1)) {}

bool FormPilot::Knows(std::string_view formName) {
    return std::find(KnownForms.begin(), KnownForms.end(), formName) != KnownForms.end();
}

void FormPilot::BeginMatch(int match) {
    m_Policy = FormPolicy::For(m_Seed, match);
}

// A form that is closed and opened again under a new serial id starts over at step 0. The
// reference points into m_Visits and may dangle after the next call adds a visit, so Update
// finishes with one form before it takes the next.
FormPilot::Visit& FormPilot::VisitOf(const platform::UIForm& form) {
    for (Visit& visit : m_Visits) {
        if (visit.SerialId == form.SerialId()) {
            return visit;
        }
    }
    Visit visit;
    visit.SerialId = form.SerialId();
    visit.Form = form.UIFormAssetName();
    visit.StepSince = m_Time;
    visit.WaitingSince = m_Time;
    m_Visits.push_back(visit);
    return m_Visits.back();
}

// Clearing LastPress lets the new step's button be pressed after the reaction time alone, without
// the retry delay. Reported is kept, so a visit logs at most one error however many steps it has.
void FormPilot::NextStep(Visit& visit, int step) {
    visit.Step = step;
    visit.StepSince = m_Time;
    visit.WaitingSince = m_Time;
    visit.LastPress = -1.0;
}

// A button that is not active leaves Object null, which Act treats as still waiting for it.
FormPilot::Target FormPilot::Button(platform::UIForm& form, std::string name, bool repeatable) const {
    Target target;
    target.Object = UIPointerPress::FindActive(form.Handle(), name);
    target.Button = std::move(name);
    target.Repeatable = repeatable;
    return target;
}

// The cards are collected afresh on each call, because the shown objects can change between
// frames.
FormPilot::Target FormPilot::LevelRewardTarget(Visit& visit, platform::UIForm& form) {
    std::vector<platform::GameObject*> cards;
    CollectCards(form.Handle(), cards);
    switch (visit.Step) {
        case FreeCard: {
            Target target{"CardNode", nullptr, false};
            for (platform::GameObject* card : cards) {
                // Tested here and not left to Act, so a covered or inactive card is passed over
                // for the next one. CardNode is only the name used in logs; with no pressable card
                // the pilot keeps waiting.
                if (UIPointerPress::CheckPressable(m_UI.Router(), *card) == UIPointerPress::Check::Pressable) {
                    target.Object = card;
                    break;
                }
            }
            return target;
        }
        case VideoCard: {
            Target target{CardVideoButton, nullptr, false};
            for (platform::GameObject* card : cards) {
                platform::GameObject* video = DirectChild(*card, CardVideoButton);
                // FreeCard is only compared by address, which keeps the pilot from choosing the
                // video of the card it already took.
                if (card != visit.FreeCard && video != nullptr && video->ActiveInHierarchy()) {
                    target.Object = video;
                    break;
                }
            }
            return target;
        }
        case WatchCard:
            // The step changes within this call, so the skip button is the target at once. Act
            // still applies its reaction time to the new step: a video pressed at 50.0 s leads to
            // a skip from about 60.8 s.
            if (m_Time - visit.StepSince >= VideoPatience) {
                NextStep(visit, Skip);
            }
            return visit.Step == Skip ? Button(form, "SkipBtn", true) : Target{CardVideoButton, nullptr, false};
        default:
            return Button(form, "SkipBtn", true);
    }
}

FormPilot::Target FormPilot::Decide(Visit& visit, platform::UIForm& form) {
    const std::string& name = visit.Form;
    // The two checks run before the switch, so a changed step takes effect in the same call. When
    // the policy declines the video, the first call already goes from step 0 to step 2 and returns
    // the plain button.
    const auto videoOrPlain = [&](bool video, const char* videoButton, const char* plainButton) {
        if (visit.Step == OfferVideo && !video) {
            NextStep(visit, PlainWay);
        }
        if (visit.Step == WatchVideo && m_Time - visit.StepSince >= VideoPatience) {
            NextStep(visit, PlainWay);
        }
        switch (visit.Step) {
            case OfferVideo:
                return Button(form, videoButton, false);
            case WatchVideo:
                // A name without an object makes Act wait without pressing. The 10 s of video
                // patience end before the 30 s report, so a normal video wait logs nothing.
                return Target{videoButton, nullptr, false};
            default:
                return Button(form, plainButton, true);
        }
    };
    if (name == "HomeForm") {
        if (!m_BattleWanted || m_LoadedFor < BattleButtonWait) {
            // The empty target keeps resetting the waiting clock, so a home that is not meant to
            // be left yet is never reported.
            return {};
        }
        // The invitation to the first tournament lies over the home: left by its close button once it shows one,
        // else joined, as a player has to while the entry is free.
        if (platform::GameObject* invitation = UIPointerPress::FindActive(form.Handle(), "JoinTournament")) {
            Target target;
            target.Object = UIPointerPress::FindActive(*invitation, "CloseButton");
            // The label has to follow the button actually found, since the press log and the error
            // message both use it.
            target.Button = target.Object != nullptr ? "CloseButton" : "BattleButton";
            if (target.Object == nullptr) {
                target.Object = UIPointerPress::FindActive(*invitation, "BattleButton");
            }
            return target;
        }
        // The battle button shows over the map; the base and tournament views bring the map in through its tab.
        Target battle = Button(form, "MapBattleButton", true);
        // With neither button active the battle target is returned, so a report names the battle
        // button and not the map tab.
        if (battle.Object == nullptr) {
            Target map = Button(form, "MapButton", true);
            if (map.Object != nullptr) {
                return map;
            }
        }
        return battle;
    }
    if (name == "SuccessForm") {
        return videoOrPlain(m_Policy.SuccessVideo, "VideoBtn", "SuccessBtn");
    }
    if (name == "SkinUnlockForm") {
        return videoOrPlain(m_Policy.SkinVideo, "GetBtn", "SkipBtn");
    }
    if (name == "ReviveForm") {
        // Declined, the offer lapses by itself; taken, the video decides.
        if (m_Policy.TakeRevive && visit.Step == 0) {
            return Button(form, "ReviveBtn", false);
        }
        // Reached when the offer is declined and also after the revive button was pressed, which
        // moved the step to 1. The target is named, so a form that stays open for 30 s is still
        // reported.
        return Target{"ReviveBtn", nullptr, false};
    }
    if (name == "LevelRewardForm") {
        return LevelRewardTarget(visit, form);
    }
    if (name == "RewardForm") {
        return Button(form, "NextBtn", true);
    }
    if (name == "RankForm") {
        return Button(form, "SkipBtn", true);
    }
    if (name == "FailForm" || name == "TiedForm") {
        return Button(form, "FailBtn", true);
    }
    if (name == "GetRewardForm") {
        return Button(form, "GetRewardButton", true);
    }
    return {};
}

// Returns true only when a press was sent, which ends Update's round for this frame.
bool FormPilot::Act(Visit& visit, const Target& target) {
    if (target.Button.empty()) {
        // Nothing is wanted now, so the time spent here must not count towards the unanswered
        // report.
        visit.WaitingSince = m_Time;
        return false;
    }
    const bool read = m_Time - visit.StepSince >= ReactionSeconds;
    // For a step begun at 20.0 s, the first press can come from 20.8 s and, if the button is
    // repeatable, the next one 3 s after that press.
    const bool due = read && (visit.LastPress < 0.0 || (target.Repeatable && m_Time - visit.LastPress >= RetryAfter));
    UIPointerPress::Check check = UIPointerPress::Check::Inactive;
    if (target.Object != nullptr && due) {
        check = UIPointerPress::CheckPressable(m_UI.Router(), *target.Object);
        glm::vec2 at{0.0f};
        // Without a centre point there is nowhere to press, so the form goes on waiting.
        if (check == UIPointerPress::Check::Pressable && UIPointerPress::Centre(*target.Object, at)) {
            const std::string pressed = visit.Form + "/" + target.Button;
            UIPointerPress::PressAt(m_UI.Router(), at);
            ++m_Presses;
            m_PressLog.push_back(pressed);
            Log::Info("Autoplay: pressed {0}.", pressed);
            visit.LastPress = m_Time;
            // A one-off press moves to the next step. A repeatable one stays on its step and
            // relies on the form to close, with the retry as fallback.
            if (!target.Repeatable) {
                if (visit.Step == 0) {
                    // Stored for any form whose first step is a one-off press, but read only by
                    // the level reward's video step.
                    visit.FreeCard = target.Object;
                }
                NextStep(visit, visit.Step + 1);
            }
            return true;
        }
    }
    // A repeatable press does not restart WaitingSince, so a button pressed again and again for 30
    // s without the form closing is reported too.
    if (!visit.Reported && m_Time - visit.WaitingSince >= UnansweredSeconds) {
        visit.Reported = true;
        const char* why = target.Object == nullptr ? "not shown" : UIPointerPress::CheckName(check);
        // By now the reaction time is long past, so a target that is not due must have been
        // pressed within the last 3 s.
        if (target.Object != nullptr && !due) {
            why = "pressed without effect";
        }
        Log::Error("Autoplay: the {0} form has waited {1} s for its button '{2}' ({3}).", visit.Form, UnansweredSeconds,
                   target.Button, why);
    }
    return false;
}

void FormPilot::Update(float dt) {
    m_Time += dt;
    const bool loaded =
        Game::HasInstance() && Game::Instance().State == GameState::Loaded && Game::Instance().CurrentGame != nullptr;
    // Any other state resets the count, so each match waits its full second before the battle
    // button is wanted.
    m_LoadedFor = loaded ? m_LoadedFor + dt : 0.0;

    m_UI.CollectLoadedUIForms(m_Loaded);
    std::vector<platform::UIForm*>& open = m_Open;
    open.clear();
    for (platform::UIForm* form : m_Loaded) {
        // Loaded forms that are not open are left out, which also drops their visits below.
        if (form->IsOpen() && Knows(form->UIFormAssetName())) {
            open.push_back(form);
        }
    }
    // Done before the visits are looked up, so the list holds only forms that are open now and
    // does not grow over a long run.
    std::erase_if(m_Visits, [&open](const Visit& visit) {
        return std::none_of(open.begin(), open.end(),
                            [&visit](const platform::UIForm* form) { return form->SerialId() == visit.SerialId; });
    });
    bool pressed = false;
    for (platform::UIForm* form : open) {
        if (pressed) {
            // One finger: the other forms wait for the next frame.
            break;
        }
        Visit& visit = VisitOf(*form);
        // Decide runs before Act and may change the visit's step, so Act times the press by the
        // step just decided.
        pressed = Act(visit, Decide(visit, *form));
    }
}

}  // namespace arena
