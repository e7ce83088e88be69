#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "actors/foods/IFoodsCarrier.h"
#include "actors/players/PlayerState.h"
#include "entity/Entity.h"
#include "types/CampType.h"
#include "types/GameTypes.h"

namespace platform {
class Collider;
class NavMeshAgent;
class Transform;
}  // namespace platform

namespace arena {

class BuffManager;
class CollectEntity;
class FoodsEntity;
class IBuild;
class IPlayerHudItem;
class IPlayerTipsItem;
class PlayerEntityData;
class PlayerFsm;
class PlayerRenderEntity;

// The arena actor shared by the local player and the computer rivals: hit points, movement agent, the carried
// stack of food, unloading into build sites, collisions, animation choice, buff hooks and the on-screen test.
// Shown in entity group "Player" with a PlayerEntityData; its behaviour machine is PlayerFsm.
class PlayerEntity : public Entity, public IFoodsCarrier {
public:
    // Seconds "Ani_Hit" and "Ani_Attack" hold off any other animation. [Units: s]
    static constexpr float AttrackProtectTime = 0.7f;
    // Below this height a player has fallen off the level and is put back on the ground. [Units: m]
    static constexpr float FallOutHeight = -5.0f;
    // An off-screen rival farther than this from the local player needs no arrow. [Units: m]
    static constexpr float TipsDistance = 20.0f;
    static constexpr int CollectTypeId = 11001;
    static constexpr int HitEffectId = 90002;
    static constexpr int SuccessEffectId = 90001;
    static constexpr int WeaponTypeId = 300001;
    // [Units: m/s^2]
    static constexpr float AgentGravity = 9.81f;

    PlayerEntity();
    ~PlayerEntity() override;

    // Added virtual operations, in slot order.
    virtual void RigisterEvent() {}
    virtual void UnRigisterEvent() {}
    virtual void InitUINode();
    virtual void CancleLoadBuild();
    virtual void Move(float dt, float scale);
    virtual void Move(const glm::vec3& position);
    virtual void SetStop(bool stop);
    virtual void InitPlayerTipsUINode();
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    bool HandlesTriggers() const override { return true; }
    void ColliderWithFood(FoodsEntity* food) override;
    virtual void CachedPlayerOldPos(float dt);
    virtual bool CheckPlayerIsStopMove();
    virtual void CheckPlayerIncamera(float dt);
    virtual void InCameraCallBack();
    virtual void InitData();
    virtual void InitAgentCharacter();
    virtual void InitFsm() {}
    virtual void FindPlayerCallBack() {}
    virtual void PlayAttrackAnim() {}
    virtual void ChangeHp(int delta);
    virtual void InitMat() {}

    // Queries.
    bool FoodIsEmpty() const { return CachedFoods.empty(); }
    int FoodsCount() const { return static_cast<int>(CachedFoods.size()); }
    platform::Transform* GetHandNode() const override { return _handNode; }
    bool BoolHpIsZero() const { return _hp == 0; }
    int GetHp() const { return _hp; }
    // The camp whose bullet hurt the player last (Public: none yet); the knock-out notice names its player.
    CampType LastHitCamp() const { return _lastHitCamp; }
    // How often the player has been knocked over by a rival since it was shown, and by whose camp last; the HUD
    // tells the local player of the knocks it takes and gives.
    int KnockCount() const { return _knockCount; }
    CampType LastKnocker() const { return _lastKnocker; }
    bool InCamera() const { return _inCamera; }
    void SetInCamera(bool inCamera) { _inCamera = inCamera; }
    CampType GetCampType() const;
    arena::PlayerType GetPlayerType() const;
    bool IsMyPlayer() const { return GetPlayerType() == arena::PlayerType::MyPlayer; }
    // The machine's current state key; PlayerIdle before the machine exists.
    PlayerState CurrentState() const;
    bool IsInState(PlayerState state) const;
    // Changes the behaviour state (a key the machine lacks logs the machine's warning and changes nothing).
    void ChangeState(PlayerState state);
    bool AnimProtected() const { return _attrackProtect; }
    const std::string& OldAnimName() const { return _oldAnimName; }
    bool HasFood() const { return _hasFood; }
    bool InLoaded() const { return _inLoaded; }
    IBuild* GetBuild() const { return build; }
    PlayerRenderEntity* GetPlayerRenderEntity() const { return _playerRenderEntity; }
    IPlayerTipsItem* GetPlayerTipsItem() const { return PlayerTipsItem; }
    IPlayerHudItem* GetLevelHUDItem() const { return LevelHUDItem; }
    CollectEntity* GetCollect() const override { return _collect; }
    void SetCollect(CollectEntity* collect) override { _collect = collect; }
    float NomalMoveSpeed() const { return _nomalMoveSpeed; }
    int BuffNeedCount() const { return _buffNeedCount; }
    bool HasBuff(BuffType type) const;

    // Carried food.
    void AddFoodsEntity(FoodsEntity* food) override;
    void RemoveFoodsEntity(int index);
    void TakeOutFood(bool start);
    void FallFoods(int count);
    void RemoveAllFoodsEntity();
    void ClearAllCachedFoods() { CachedFoods.clear(); }
    void RefreshFoodsSortIndex();

    void RefreshPlayerMoveSpeed();
    void LoadUpData(float dt);

    // Buff hooks.
    void InitBuffData(BuffType type, float count) override;
    void RemoveBuffData(BuffType type) override;
    void AddBuffFoods(FoodsEntity* food) override;
    arena::BuffManager* CarrierBuffManager() override { return BuffManager.get(); }
    glm::vec3 CarrierPosition() const override;
    void ClearAllBuff();

    // HUD.
    void HideUINode();
    void RefreshUIData(int level, int current, int total);
    void BeattrackUIAnim();
    void HidePlayerTipsUINode();

    // Animation.
    void PlayAnim(PlayerState state);
    void PlayAnim(const std::string& name);
    // The render child announces itself; the current animation is replayed on it.
    void CachedPlayerRender(PlayerRenderEntity* render);
    // The render child is going away.
    void ForgetPlayerRender(PlayerRenderEntity* render);

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Fields other actors read, named as the game names them.
    std::unique_ptr<arena::BuffManager> BuffManager;
    std::vector<FoodsEntity*> CachedFoods;
    IPlayerHudItem* LevelHUDItem = nullptr;
    IPlayerTipsItem* PlayerTipsItem = nullptr;
    PlayerEntityData* Data = nullptr;
    std::unique_ptr<arena::PlayerFsm> PlayerFsm;
    bool MouseDown = false;
    glm::vec3 MoveDir{0.0f};
    platform::NavMeshAgent* AgentCharacter = nullptr;
    bool StopMove = false;
    float PursuitProtectTime = 0.0f;
    float CheckInCameraTime = 1.0f;
    float CheckInCameraTimeAdd = 1.0f;
    int MaxTowerLevelHas = 0;

protected:
    void InitCollect();
    void InitBuffManage();
    void InitRenderEntity();
    void DelayShowBuffFoods(int count);
    void ShowBuffFoodStep(int index, int count, float wait, glm::vec3 basePos, glm::quat rotation, int foodId);
    void DropFoodsOnHit(int delta);
    void ResolveRivalCollision(PlayerEntity& other);
    // Counts a knock by that camp (the stack has gone and the player falls over).
    void KnockedOverBy(CampType camp);
    void StartAnimUnlockTimer();
    // Installs a new machine; the old one is kept alive until the next change, since a replacement may be asked
    // for from inside one of its own states.
    void ReplaceFsm(std::unique_ptr<arena::PlayerFsm> fsm);
    bool IsPlaying() const;
    static void PlaySoundId(int soundId);
    static void Vibrate(int milliseconds);
    static void Vibrate();

    bool _attrackProtect = false;
    std::string _oldAnimName;
    float _nomalMoveSpeed = 0.0f;
    int _buffNeedCount = 0;
    std::vector<FoodsEntity*> _buffFoods;
    CollectEntity* _collect = nullptr;
    bool _hasFood = false;
    float _loadInterval = 0.0f;
    float _loadIntervalAdd = 0.0f;
    bool _inLoaded = false;
    IBuild* build = nullptr;
    platform::Transform* _handNode = nullptr;
    int _hp = 0;
    CampType _lastHitCamp = CampType::Public;
    int _knockCount = 0;
    CampType _lastKnocker = CampType::Public;
    bool _inCamera = true;
    glm::vec3 _oldPos{0.0f};
    float _cachedOldPosTime = 0.05f;
    float _cachedOldPosTimeAdd = 0.0f;
    PlayerRenderEntity* _playerRenderEntity = nullptr;

private:
    std::unique_ptr<arena::PlayerFsm> m_RetiredFsm;
};

}  // namespace arena
