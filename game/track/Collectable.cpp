/*
 * Runs a pickup whose signed count decides whether the player gains from it or is hurt. Awake
 * settles whether bullets matter. If they do, each hit changes the count, and the label and the
 * positive or negative object follow it. Contact with the player then reads the count as it stands
 * at that moment.
 */
#include "game/track/Collectable.h"

#include "engine/core/ShortestDecimal.h"

#include "engine/scene/World.h"
#include "game/input/PlayerManager.h"
#include "game/track/TrackEffects.h"
#include "game/weapon/Bullet.h"

namespace TolvekGame::InGame::Interactable {

namespace {

using engine::ShortestDecimal;

}  // namespace

void BaseCollectable::Awake() {
  BaseInteractable::Awake();
  if (interactBullet) {
    SyncObjects();
    WriteCountText();
    return;
  }
  // A pickup that cannot be shot shows its positive object whatever its count, and the hidden
  // labels are left unwritten.
  if (engine::GameObject* shown = positiveObject.Get()) shown->SetActive(true);
  if (engine::GameObject* hidden = negativeObject.Get()) hidden->SetActive(false);
  for (const engine::Handle<engine::TextMesh>& label : countTextList) {
    if (engine::TextMesh* text = label.Get()) text->GetGameObject().SetActive(false);
  }
  if (BulletDetector* detector = bulletDetector.Get()) {
    GetWorld().Destroy(detector);
  }
}

std::string BaseCollectable::CountLabel() const {
  // With prefix "+" and suffix "x", a count of 5 reads "+5x" and a count of -3 reads "-3x".
  return (count < 0.0f ? "" : prefix) + ShortestDecimal(count) + suffix;
}

void BaseCollectable::WriteCountText() {
  const std::string label = CountLabel();
  for (const engine::Handle<engine::TextMesh>& text : countTextList) {
    if (engine::TextMesh* mesh = text.Get()) mesh->text = label;
  }
}

void BaseCollectable::SyncObjects() {
  const bool negative = count < 0.0f;
  if (engine::GameObject* object = negativeObject.Get()) object->SetActive(negative);
  if (engine::GameObject* object = positiveObject.Get()) object->SetActive(!negative);
}

void BaseCollectable::BulletTriggerEnter(Bullet& bullet) {
  if (!interactBullet) return;  // its detector is on its way out
  // A count of -3 hit for 3 becomes 0, which is not negative, so the positive object appears and
  // the player collects 0 instead of taking an impact.
  count += bullet.Damage();
  WriteCountText();
  SyncObjects();
}

void BaseCollectable::PlayerTriggerEnter(Player::PlayerManager& player) {
  if (count < 0.0f) {
    player.TakeImpact(false, false);
    return;
  }
  PlayIfSet(collectSfxData);
  player.Collect(count);
}

void DefaultCollectable::PlayerTriggerEnter(Player::PlayerManager& player) {
  BaseCollectable::PlayerTriggerEnter(player);
  PlayIfSet(count >= 0.0f ? collectSfxDataPositive : collectSfxDataNegative);
  // The object stays for another 0.1 seconds, so the listeners go now to keep a second contact
  // from collecting it again.
  RemoveAllListener();
  DestroyYourself();
}

void DefaultCollectable::DestroyYourself() {
  GetWorld().Destroy(&GetGameObject(), 0.1f);
}

}  // namespace TolvekGame::InGame::Interactable
