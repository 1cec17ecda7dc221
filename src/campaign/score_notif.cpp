/*
 * Plays one pooled grade notice from start to finish. Init resets what the previous use left on
 * the object, then builds a sequence of two tweens, rise then fade, whose last step hands the
 * object back to the pool. The sequence has this object as its target, and both Init and
 * OnDespawned kill by that target, so an earlier run cannot move or despawn an object that has
 * been taken out again.
 */
#include "campaign/score_notif.hpp"

#include "platform/game_object.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/transform.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace lt {

void ScoreNotif::Init(ScoreType scoreType, int streakCount) {
    _scoreType = scoreType;
    platform::TweenManager::KillByTarget(this);
    if (scoreImage) {
        if (const platform::SpritePtr* sprite = scoreSpriteMap.Find(scoreType))
            scoreImage->sprite = *sprite;
        scoreImage->transform()->SetLocalPosition({0, 0, 0});
    }
    if (canvasGroup) canvasGroup->alpha = 1;
    if (streak) {
        streak->text = "X" + std::to_string(streakCount);
        // A streak of 1 stays hidden, as does the text for other grades: Perfect with 3 shows
        // "X3", Great with 3 shows nothing.
        streak->gameObject()->SetActive(streakCount > 1 && scoreType == ScoreType::Perfect);
    }

    platform::Ref<ScoreNotif> self(this);
    platform::Ref<platform::Image> image = scoreImage;
    platform::Ref<platform::CanvasGroup> group = canvasGroup;
    // If the image is gone the getter answers with the end height, leaving the tween no distance
    // to cover.
    auto rise = platform::TweenManager::To(
                    [image] { return image ? image->transform()->localPosition().y : kRise; },
                    [image](float y) {
                        if (!image) return;
                        platform::Vec3 p = image->transform()->localPosition();
                        image->transform()->SetLocalPosition({p.x, y, p.z});
                    },
                    kRise, kRiseTime)
                    .SetEase(platform::Ease::OutQuad);
    auto fade = platform::TweenManager::To([group] { return group ? group->alpha : 0.0f; },
                                           [group](float a) {
                                               if (group) group->alpha = a;
                                           },
                                           0.0f, kFadeTime);
    platform::TweenManager::NewSequence()
        .Append(rise)
        .Append(fade)
        .AppendCallback([self] {
            if (!self) return;
            platform::ObjectPool* pool = platform::PoolRegistry::Find(kPoolName);
            // Without a pool, or when the pool refuses the object, it is switched off here so that
            // the faded notice does not stay active.
            if (!pool || !pool->Despawn(self->transform())) self->gameObject()->SetActive(false);
        })
        .SetUpdate(true)
        .SetTarget(this)
        .SetLink(LifeToken());
}

void ScoreNotif::OnDespawned() {
    platform::TweenManager::KillByTarget(this);
}

}  // namespace lt
