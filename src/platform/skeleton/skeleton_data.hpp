#pragma once
// The shared, immutable description of a skeleton as the content generator writes it: bones
// (parents before children), slots in draw order, skins of region attachments on atlas pages, and
// animations. Loaded once per file and shared by every skeleton made from it.
//
// Units are pixels with y up; a region attachment places a rectangle of its skin's atlas page
// (pixels, y down) so that its pivot point sits at its offset in the bone's space, turned by its
// rotation (degrees, counter-clockwise).
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.hpp"
#include "platform/skeleton/animation.hpp"

namespace lt::platform::skeleton {

struct BoneData {
    std::string name;
    int parent = -1;  // index, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::optional<std::string> attachment;  // shown in the setup pose
    Color color;
};

struct RegionAttachment {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas page, pixels, y down
    float pivotX = 0, pivotY = 0;             // pixels from the region's top left ...
    float offsetX = 0, offsetY = 0;           // ... placed here in the bone's space
    float rotation = 0;
};

struct SkinData {
    std::string name;
    std::filesystem::path atlas;  // the page image, absolute
    int atlasWidth = 0, atlasHeight = 0;
    std::vector<std::map<std::string, RegionAttachment, std::less<>>>
        attachments;  // per slot index

    const RegionAttachment* Find(int slot, std::string_view name) const;
};

class SkeletonData {
public:
    std::string path;  // the file it came from, for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // draw order, back to front
    std::map<std::string, SkinData, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
    std::string defaultSkin;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    // Reads a skeleton file. Any fault refuses the file as a whole: nullptr, and `error` names
    // the file and the member at fault.
    static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& file,
                                                    std::string* error);
    // The same from parsed JSON; atlas pages are resolved against `folder`.
    static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& json,
                                                        const std::filesystem::path& folder,
                                                        const std::string& sourceName,
                                                        std::string* error);
    // Load() through a cache keyed by the absolute path, so a stage of performers parses the file
    // once. Thread-safe (the scene loader preloads on its thread). A failure is not cached.
    static std::shared_ptr<const SkeletonData> LoadShared(const std::filesystem::path& file,
                                                          std::string* error);
    static void ClearSharedCache();
};

// What a skeleton wears: the shared data and one of its skins. Empty when it has no data.
struct SkeletonDataAsset {
    std::shared_ptr<const SkeletonData> data;
    std::string skin;

    explicit operator bool() const { return static_cast<bool>(data); }
    bool operator==(const SkeletonDataAsset& o) const { return data == o.data && skin == o.skin; }
    // The same data wearing another skin (the data's default skin for an empty name).
    SkeletonDataAsset WithSkin(std::string skinName) const { return {data, std::move(skinName)}; }
};

}  // namespace lt::platform::skeleton
