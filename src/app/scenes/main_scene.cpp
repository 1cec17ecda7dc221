/*
 * Builds the home stage in world space: a camera, a backdrop picture scaled to cover the view, and
 * a row of up to four animated performers. The performers come from the content database, one for
 * each album that has tracks. While the content is not loaded the row is left out and the rest is
 * still built. The preload list follows the same split: the picture is always in it, the stage job
 * needs the content.
 */
#include "app/scenes/main_scene.hpp"

#include <algorithm>

#include "app/scenes/scene_camera.hpp"
#include "content/config_manager.hpp"
#include "home/home_troupe.hpp"
#include "music/character_anim.hpp"
#include "music/stage_builder.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/skeleton/skeleton_animation.hpp"

namespace lt::app {

using namespace lt::platform;

namespace {

// Half the height of the view in world units, so the view is 10.8 units high. The camera and the
// cover scale of the backdrop both use it and must agree.
constexpr float kOrthographicSize = 5.4f;
constexpr const char* kBackdrop = "backgrounds/album_lofi_1.png";
constexpr const char* kShadow = "ui/ui_atlas#performer_shadow";

// The band on the floor, two on each side: the middle of the lower half is the ads' place.
constexpr float kTroupeX[] = {-7.4f, -4.5f, 4.5f, 7.4f};
constexpr float kTroupeFloorY = -3.7f;
constexpr float kTroupeScale = 0.92f;

// Null while there is no manager or its content is not loaded; both callers then skip the part
// that needs content.
const ContentDatabase* Content() {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->IsLoaded() ? config->Database() : nullptr;
}

// One performer of each of the first albums, dressed in one of its tracks.
void BuildTroupe(const ContentDatabase& content) {
    const StageSettings settings = StageSettings::FromContent(content);
    std::string error;
    // Loaded once and given to every member, both for the skeleton and as the skin to fall back
    // on.
    platform::skeleton::SkeletonDataAsset body;
    body.data = platform::skeleton::SkeletonData::LoadShared(settings.performerSkeleton, &error);
    body.skin = settings.defaultSkin;
    if (!body.data) {
        Log::Error("Home: the band stays off the stage: " + error);
        return;
    }
    const auto& albums = content.Albums().albumConfigs;
    auto* troupe = GameObject::Create("HomeTroupe")->AddComponent<HomeTroupe>();
    // Album i takes place i. An album without tracks leaves its place empty instead of moving the
    // others up, and albums after the fourth are not shown.
    for (std::size_t i = 0; i < std::size(kTroupeX) && i < albums.size(); ++i) {
        // A reference, not a copy: the member entry keeps the address of one of these tracks, so
        // the database must outlive the troupe. With 7 tracks, places 0 to 3 take the tracks 1, 4,
        // 0 and 3.
        const auto& tracks = albums[i].tracks;
        if (tracks.empty()) continue;
        GameObject* member = GameObject::Create("Member", troupe->transform());
        member->transform()->SetLocalPosition({kTroupeX[i], kTroupeFloorY, 0});
        member->transform()->SetLocalScale({kTroupeScale, kTroupeScale, 1});
        GameObject* shadow = GameObject::Create("Shadow", member->transform());
        auto* shadowPicture = shadow->AddComponent<SpriteRenderer>();
        shadowPicture->sprite = Assets::LoadSprite(kShadow);
        shadowPicture->color = Color{0, 0, 0, 0.45f};
        shadowPicture->sortingOrder = -10;
        if (shadowPicture->sprite) {
            const float width = shadowPicture->sprite->WorldSize().x;
            // Makes the shadow 1.7 units wide whatever the sprite's size: a sprite 3.4 units wide
            // is scaled by 0.5. The member's own scale of 0.92 then applies on top. The check
            // avoids a division by zero.
            if (width > 0) shadow->transform()->SetLocalScale({1.7f / width, 1.7f / width, 1});
        }
        GameObject* figure = GameObject::Create("Skeleton", member->transform());
        auto* skeleton = figure->AddComponent<SkeletonAnimation>();
        skeleton->pixelsPerUnit = StageBuilder::kSkeletonPixelsPerUnit;
        skeleton->defaultMix = 0.08f;
        skeleton->SetSkeletonDataAsset(body);
        auto* anim = figure->AddComponent<CharacterAnim>();
        anim->skeleton = skeleton;
        anim->defaultSkin = body;
        // Different kinds of tracks along the row: every album's tracks start with the beats.
        troupe->members.push_back({anim, &tracks[(i * 3 + 1) % tracks.size()]});
    }
}

}  // namespace

std::vector<std::function<void()>> PreloadMainScene() {
    std::vector<std::function<void()>> jobs = {[] { Assets::Preload(kBackdrop); }};
    if (const ContentDatabase* content = Content())
        jobs.push_back(StageBuilder::PreloadJob(StageSettings::FromContent(*content)));
    return jobs;
}

void BuildMainScene(Scene&) {
    CreateSceneCamera(Color::FromRgb(0x1d1a2f), kOrthographicSize);

    auto* backdrop = GameObject::Create("Backdrop");
    auto* picture = backdrop->AddComponent<SpriteRenderer>();
    picture->sprite = Assets::LoadSprite(kBackdrop);
    picture->sortingOrder = -100;
    if (picture->sprite) {
        // Cover the whole view, also on screens wider or taller than the picture.
        Vec2 size = picture->sprite->WorldSize();
        float viewHeight = 2 * kOrthographicSize;
        float viewWidth =
            viewHeight * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
        // The larger ratio wins, so both directions are covered. For a picture of 19.2 by 10.8
        // units, a 2400 by 1080 screen shows 24 units across and gives 1.25. The floor of 1 keeps
        // a picture larger than the view at its own size.
        float scale = std::max({viewWidth / size.x, viewHeight / size.y, 1.0f});
        backdrop->transform()->SetLocalScale({scale, scale, 1});
    }
    if (const ContentDatabase* content = Content()) BuildTroupe(*content);
}

}  // namespace lt::app
