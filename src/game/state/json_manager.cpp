/*
 * Reads, writes and repairs the venue's save files and loads the facility table. One list of
 * fields, each_field, serves reading, writing and the first record, so the names cannot drift
 * apart. A read goes from the file to the text last written, and then to a rebuilt record; restore
 * saves what it found, and SaveJsonBall sets a damaged file aside before writing. InitFacilityData
 * has to finish before prepare_save_files, because first_record takes its numbers from the table's
 * first row.
 */
#include "game/state/json_manager.hpp"

#include "engine/core/json.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/save_files.hpp"
#include "framework/resource.hpp"

#include <fmt/format.h>

namespace game {

using namespace engine;
using Record = DefineData::BallRoomStu;

REGISTER_BEHAVIOUR(JsonManager);

namespace {

/// Calls `field` with the name and the value of each of a record's fields, in the order of the file.
template <class AnyRecord, class Visit>
void each_field(AnyRecord& r, Visit field) {
    // Builds the file's keys by suffix: Aim, AimLevel, Aimmoney, Aimoutmoney and so on. Changing a
    // name or suffix makes existing files unreadable, since read_record requires each key.
    const auto group = [&](const std::string& name, auto& bonus, auto& level, auto& storage, auto& output, auto& done,
                           auto& due) {
        field(name, bonus);
        field(name + "Level", level);
        field(name + "money", storage);
        field(name + "outmoney", output);
        field(name + "numerator", done);
        field(name + "denominator", due);
    };
    field("Level", r.Level);
    group("Aim", r.Aim, r.AimLevel, r.Aimmoney, r.Aimoutmoney, r.Aimnumerator, r.Aimdenominator);
    group("Rotate", r.Rotate, r.RotateLevel, r.Rotatemoney, r.Rotateoutmoney, r.Rotatenumerator, r.Rotatedenominator);
    group("Power", r.Power, r.PowerLevel, r.Powermoney, r.Poweroutmoney, r.Powernumerator, r.Powerdenominator);
    group("Time", r.Time, r.TimeLevel, r.Timemoney, r.Timeoutmoney, r.Timenumerator, r.Timedenominator);
}

Record read_record(const Json& object) {
    Record record;
    each_field(record, [&]<class Number>(const std::string& name, Number& value) {
        const Json& written = object.at(name);
        const bool time_as_text = std::is_floating_point_v<Number> && written.is_string();
        // Anything that parse_number refuses throws through value(), as a missing key does through
        // at(); read_records turns both into an empty result.
        value = parse_number<Number>(time_as_text ? written.get<std::string>() : written.dump()).value();
        const bool level = name.ends_with("Level");
        const int top = name == "Level" ? DefineData::room_count : DefineData::levels_per_room;
        // The room's Level runs from 1 to 10 and a facility's level from 1 to 3, so an AimLevel of
        // 4 is refused; other fields need only not be negative.
        if (value < 0 || (level && (value < 1 || value > static_cast<Number>(top))))
            throw std::out_of_range(name);
    });
    return record;
}

/// Empty when the text is not a good save file.
JsonManager::Records read_records(const std::optional<std::string>& text) {
    // A missing text throws in value() and ends like a damaged one. One bad record discards the
    // whole file, so a venue is never loaded with rooms left out.
    try {
        const Json root = parse_json(text.value());
        JsonManager::Records records;
        for (const Json& object : root.at("BallRoom").get_ref<const Json::array_t&>())
            records.push_back(read_record(object));
        return records;
    } catch (const std::exception&) {
        return {};
    }
}

DefineData::Facility read_facility(const Json& row) {
    const auto whole = [&](const char* name) { return int_in(row.at(name)); };
    // The order must be that of Facility's members, since the values are assigned by position; two
    // swapped int columns would compile unnoticed.
    return {whole("OverallFacilityLevel"),
            whole("roomNumber"),
            whole("facilityLevel"),
            whole("progressOutput"),
            whole("progressIncreaseTimes"),
            whole("increaseOutputPerTime"),
            whole("increaseCostPerTime"),
            whole("storage"),
            whole("upgradeCost"),
            whole("upgradeStorageIncrease"),
            whole("upgradeRewardPlayerExperience"),
            whole("aimIncrease"),
            whole("rotationIncrease"),
            whole("strengthIncrease"),
            row.at("timeIncrease").get<double>(),
            whole("gold"),
            whole("Ticket")};
}

std::string file_of(const std::string& name) {
    return name + ".json";
}

// Takes the path by value so that the coroutine keeps its own copy: GetLanguageJson returns the
// task when its temporary argument is already gone.
Task<std::string> load_table(std::string path) {
    const FrameWork::TextAsset text = co_await FrameWork::Resource::Ins().LoadAsset<FrameWork::TextAsset>(path);
    if (!text)
        throw std::runtime_error("the game cannot start without " + path + ": ./run builds it again");
    co_return *text;
}

} // namespace

bool JsonManager::SaveJsonBall(const Records& BallRoomList, const std::string& name) {
    fileName = name;
    Json rooms = Json::array();
    for (const Record& record : BallRoomList) {
        Json& object = rooms.emplace_back();
        each_field(record, [&](const std::string& key, auto value) { object[key] = value; });
    }
    try {
        // A file that does not read as good is set aside first, so that the write below does not
        // destroy what it holds.
        if (read_records(save_files().read(file_of(name))).empty())
            save_files().set_aside(file_of(name));
        save_files().write(file_of(name), json_text(Json::object({{"BallRoom", rooms}})));
        return true;
    } catch (const std::exception& fault) {
        log::error("Failed to write JSON file: {}", fault.what());
        return false;
    }
}

JsonManager::Records JsonManager::ReadJsonFile(const std::string& name) {
    if (Records records = read_records(save_files().read(file_of(name))); !records.empty())
        return records;
    // The file is damaged, or it is gone while the store still holds its text: both can be
    // repaired. With neither there, nothing is created and the result is empty.
    if (isHaveData(name) || save_files().last_written(file_of(name)))
        return restore(name);
    log::error("JSON file not found!");
    return {};
}

JsonManager::Records JsonManager::restore(const std::string& name) {
    Records records = read_records(save_files().last_written(file_of(name)));
    // The lobby's file is rebuilt from the real progress, and the real progress from a first
    // record. BallRoom never turns to HallFile, so the calls cannot go round in a circle.
    if (records.empty())
        records = name == DefineData::HallFileFile ? ReadJsonFile(DefineData::BallRoomFile) : Records{first_record()};
    SaveJsonBall(records, name);
    return records;
}

namespace {

/// A save file reaches the folder only after its text is stored, so that a file that the store holds no text of was
/// written from a store that is gone, or that started anew: the venue starts anew with the progress.
void set_aside_files_of_a_lost_store() {
    if (!preferences().opened_empty())
        return;
    std::vector<std::string> kept;
    for (const char* name : {DefineData::BallRoomFile, DefineData::HallFileFile})
        if (const auto aside = save_files().move_aside(file_of(name)))
            kept.push_back(aside->string());
    if (kept.empty())
        return;
    if (preferences().started_anew())
        return log::warning("the venue starts anew with the progress: its files are kept as {}",
                            fmt::join(kept, " and "));
    log::warning("the progress that was stored in this folder is missing or empty, and there is no good copy of it: "
                 "it starts anew, and so does the venue, whose files are kept as {}",
                 fmt::join(kept, " and "));
}

} // namespace

void JsonManager::prepare_save_files() {
    // Comes first: once the files are moved away, isHaveData is false and both are rebuilt below
    // instead of being read as valid progress.
    set_aside_files_of_a_lost_store();
    // BallRoom comes before HallFile, whose rebuilding reads it. The returned records are dropped;
    // the calls are made for the repair.
    for (const char* name : {DefineData::BallRoomFile, DefineData::HallFileFile})
        isHaveData(name) ? ReadJsonFile(name) : restore(name);
}

Record JsonManager::first_record() const {
    const DefineData::Facility& row = m_FacilityData.facilities.at(0);
    Record record;
    each_field(record, [&]<class Number>(const std::string& name, Number& value) {
        // The test for outmoney must precede the one for money, as Aimoutmoney ends with both.
        // Bonuses and numerators get 0.
        value = static_cast<Number>(name.ends_with("Level")         ? 1
                                    : name.ends_with("outmoney")    ? row.progressOutput
                                    : name.ends_with("money")       ? row.storage
                                    : name.ends_with("denominator") ? row.progressIncreaseTimes
                                                                    : 0);
    });
    const DefineData& venue = *DefineData::Ins();
    // Fills the bonuses left at 0 above from the stored values, which are 4, 2, 1 and 0.3 when
    // nothing is stored.
    record.Aim = venue.PlayerRoomAim;
    record.Rotate = venue.PlayerRoomRotate;
    record.Power = venue.PlayerRoomPower;
    record.Time = venue.PlayerRoomTime;
    return record;
}

void JsonManager::CopyJsonData(const std::string& sourceFilePath, const std::string& targetFilePath) {
    // An empty source leaves the target as it was.
    if (const Records records = ReadJsonFile(sourceFilePath); !records.empty())
        SaveJsonBall(records, targetFilePath);
}

bool JsonManager::readable(std::string_view text) {
    return text.size() <= SaveFiles::largest_file && !read_records(std::string(text)).empty();
}

bool JsonManager::isHaveData(const std::string& filename) {
    return save_files().exists(file_of(filename));
}

bool JsonManager::CheckResourceExists(const std::string& filename) {
    // With an error code the query gives false on a fault instead of throwing.
    std::error_code unknown;
    return std::filesystem::is_regular_file(filename, unknown);
}

void JsonManager::DeleteJson(const std::string& jsonFilename) {
    if (!isHaveData(jsonFilename))
        return log::warning("File {} not found at {}.", jsonFilename,
                            save_files().path_of(file_of(jsonFilename)).string());
    save_files().remove(file_of(jsonFilename));
    log::info("File {} has been deleted.", jsonFilename);
}

Routine JsonManager::InitFacilityData() {
    // The member is assigned after the whole table has been read, so a bad row throws and leaves
    // the former table in place.
    m_FacilityData = read_facility_table(co_await load_table("Assets/DataTable/jsondata/FacilityData.json"));
}

DefineData::Facilities JsonManager::read_facility_table(const std::string& text) {
    const Json table = parse_json(text);
    DefineData::Facilities read;
    for (const Json& row : table.at("facilities"))
        read.facilities.push_back(read_facility(row));
    return read;
}

const DefineData::Facility* JsonManager::GetFacilityData(int roomNumber, int facilityLevel) const {
    // The result points into m_FacilityData, so loading the table again invalidates it. The first
    // match wins, and nullptr means no such row.
    for (const DefineData::Facility& row : m_FacilityData.facilities)
        if (row.roomNumber == roomNumber && row.facilityLevel == facilityLevel)
            return &row;
    return nullptr;
}

Task<std::string> JsonManager::GetLanguageJson() {
    return load_table("Assets/DataTable/Language/Language.json");
}

} // namespace game
