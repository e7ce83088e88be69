#include "ui/match/GameForm.h"

#include "core/StartGameEvent.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"

namespace arena {

void GameForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    GameEntry::Event->FireNow(this, StartGameEvent::Create());
}

}  // namespace arena
