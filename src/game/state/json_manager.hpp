#pragma once

#include "game/state/define_data.hpp"

namespace game {

/// The venue's two save files, and the facility and language tables of the content package.
class JsonManager : public Singleton_<JsonManager> {
public:
    using Records = std::vector<DefineData::BallRoomStu>;

    /// The write commits with the frame's preferences. A bad file of that name is set aside first.
    bool SaveJsonBall(const Records& BallRoomList, const std::string& name);
    /// A bad file is set aside, and the last good copy or else a new record takes its place. Empty only for a file
    /// that has never been written.
    Records ReadJsonFile(const std::string& name);
    void CopyJsonData(const std::string& sourceFilePath, const std::string& targetFilePath);
    /// Makes sure that both files are there and good.
    void prepare_save_files();

    /// Whether a save file's text is one that the game writes: a room of good values or more, within a file's size.
    static bool readable(std::string_view text);
    static bool isHaveData(const std::string& filename);
    static bool CheckResourceExists(const std::string& filename);
    static void DeleteJson(const std::string& jsonFilename);
    const std::string& GetJsonName() const { return fileName; }
    const std::string& GetJsonDataname() const { return fileName; }

    engine::Routine InitFacilityData();
    /// Throws on a table that cannot be read.
    static DefineData::Facilities read_facility_table(const std::string& text);
    const DefineData::Facility* GetFacilityData(int roomNumber, int facilityLevel) const;
    static engine::Task<std::string> GetLanguageJson();

private:
    DefineData::BallRoomStu first_record() const;
    Records restore(const std::string& name);

    std::string fileName;
    DefineData::Facilities m_FacilityData;
};

} // namespace game
