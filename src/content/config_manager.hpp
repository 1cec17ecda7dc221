#pragma once
// Holder of the authored content and tuning, loaded once from the content folder and shared by
// reference for the whole run.
#include <memory>
#include <vector>

#include "content/content_database.hpp"
#include "foundation/singleton.hpp"

namespace lt {

class ConfigManager : public Singleton<ConfigManager> {
public:
    // Loads the content of `dir` (replacing what was loaded). Errors are logged with the file
    // and field at fault; the game then runs without content.
    bool Load(const std::filesystem::path& dir);
    bool IsLoaded() const { return static_cast<bool>(_database); }
    const std::vector<ContentError>& Errors() const { return _errors; }

    const SoundConfig& audioCfg() const;
    const GameConfig& gameCfg() const;
    const UiConfig& uiConfig() const;
    const ZOGameSetting& gameSetting() const;
    const ContentDatabase* Database() const { return _database.get(); }

protected:
    void Awake() override;

private:
    std::unique_ptr<const ContentDatabase> _database;
    std::vector<ContentError> _errors;
};

}  // namespace lt
