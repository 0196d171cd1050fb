#include "game/data/stats/player_stats.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/global.h"
#include "engine/core/text/text_format.h"
#include "game/save/format/encoded_records.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

constexpr int kOutsInAnInning = 3;
/// Marks the stamp of a copy of a record's counters apart from the record's own, which no new stamp ever reaches.
constexpr std::uint64_t kCountersCopyStamp = std::uint64_t{1} << 63;
constexpr float kInningsInAGame = 9.0f;

bool AllZero(std::span<const int> counters) {
    return std::ranges::all_of(counters, [](int count) { return count == 0; });
}

float StatRatio(int count, int chances) {
    return chances == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(chances);
}

float PerInning(int count, int outs) {
    if (outs == 0) {
        return count > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return static_cast<float>(count) / (static_cast<float>(outs) / kOutsInAnInning);
}

std::string RateText(float rate) {
    return std::isinf(rate) ? "INF" : engine::FormatNumber(rate, "0.00");
}

/// The fields of a player's statistics in the order of the file, for writing (the members const) and reading alike:
/// each counter of the played games beside the same counter of the simulated ones.
template <typename Id, typename Counters, typename Stamina, typename Fields>
void ListPlayerStatsFields(Id& id, Counters& regular, Counters& simmed, Stamina& saved, Stamina& most, Fields& fields) {
    fields.Field("a"_id, id);
    for (int stat = 0; stat < std::ssize(regular); ++stat) {
        fields.Field("b"_id + stat, regular[stat]);
        fields.Field("c"_id + stat, simmed[stat]);
    }
    fields.Field("d"_id, saved);
    fields.Field("e"_id, most);
}

}  // namespace

PlayerStats::PlayerStats(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListPlayerStatsFields(_id, _regularStats, _simmedStats, _savedStamina, _maxStamina, fields);
}

void PlayerStats::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListPlayerStatsFields(_id, _regularStats, _simmedStats, _savedStamina, _maxStamina, fields);
}

std::shared_ptr<PlayerStats> PlayerStats::CopyCounters() const {
    auto copy = std::make_shared<PlayerStats>();
    copy->_id = _id;
    copy->_regularStats = _regularStats;
    copy->_simmedStats = _simmedStats;
    // Every copy of the same counters has the same bytes, so it bears a stamp that follows this record's: a save of a
    // fresh copy, as each autosave makes, then finds what the save of the copy before wrote, while this record stands.
    if (_saved.Stamp() == 0) {
        _saved.SetStamp(EncodedRecords::NewStamp());
    }
    copy->_saved.SetStamp(_saved.Stamp() | kCountersCopyStamp);
    return copy;
}

std::shared_ptr<PlayerStats> PlayerStats::CopySaved() const {
    auto copy = std::make_shared<PlayerStats>();
    CopySavedTo(*copy);
    return copy;
}

void PlayerStats::CopySavedTo(PlayerStats& place) const {
    // The copy has this record's bytes, so it bears this record's stamp, which follows the record's changes.
    if (_saved.Stamp() == 0) {
        _saved.SetStamp(EncodedRecords::NewStamp());
    }
    place = *this;
    place._years = 0;
}

void PlayerStats::SetSavedStamina(float stamina) {
    // A rested player is rested again every day: his saved bytes stay the same.
    if (std::bit_cast<std::uint32_t>(stamina) != std::bit_cast<std::uint32_t>(_savedStamina)) {
        const bool wasRested = IsRested();
        _savedStamina = stamina;
        _saved.Changed();
        NoteIfTired(wasRested);
    }
}

void PlayerStats::SetMaxStamina(float stamina) {
    const bool wasRested = IsRested();
    _maxStamina = stamina;
    _saved.Changed();
    NoteIfTired(wasRested);
}

void PlayerStats::NoteIfTired(bool wasRested) const {
    if (wasRested && !IsRested()) {
        TiredPlayers::Current().Note(_id);
    }
}

void PlayerStats::InitRecord(int playerId, float maxStamina) {
    _id = playerId;
    _regularStats = {};
    _simmedStats = {};
    _savedStamina = maxStamina;
    _maxStamina = maxStamina;
    _saved.Changed();
}

PlayerStats::Counters* PlayerStats::CountersFor(eStatUpdateMode mode) {
    // Only the members that change a counter ask for them.
    _saved.Changed();
    if (mode == eStatUpdateMode::eNormal) {
        return &_regularStats;
    }
    return mode == eStatUpdateMode::eSimulated ? &_simmedStats : nullptr;
}

void PlayerStats::AddCounters(Counters& sum, const Counters& added) {
    for (std::size_t stat = 0; stat < sum.size(); ++stat) {
        sum[stat] += added[stat];
    }
}

void PlayerStats::UpdatePlayerStat(eStats stat, eStatUpdateMode mode, int quantity) {
    if (Counters* counters = CountersFor(mode)) {
        counters->at(engine::ToInt(stat)) += quantity;
    }
}

void PlayerStats::SetPlayerStat(eStats stat, eStatUpdateMode mode, int quantity) {
    if (Counters* counters = CountersFor(mode)) {
        counters->at(engine::ToInt(stat)) = quantity;
    }
}

int PlayerStats::GetStat(eStats stat, eStatUpdateMode mode) const {
    if (mode == eStatUpdateMode::eNormal) {
        return _regularStats.at(engine::ToInt(stat));
    }
    return mode == eStatUpdateMode::eSimulated ? _simmedStats.at(engine::ToInt(stat)) : -1;
}

int PlayerStats::GetTotalStat(eStats stat) const {
    return GetStat(stat, eStatUpdateMode::eNormal) + GetStat(stat, eStatUpdateMode::eSimulated);
}

void PlayerStats::UpdatePlayerStats(const PlayerStats& statsFromGame, eStatUpdateMode mode, bool forceSum) {
    if (statsFromGame._id != _id && !forceSum) {
        return;
    }
    // Most of a club's records come back from a game with nothing added: their saved bytes stay the same, and of the
    // kept record only the stamina is read. Counters to which anything but zeros is added have changed.
    bool changed = false;
    if ((mode == eStatUpdateMode::eNormal || mode == eStatUpdateMode::eBoth) && !AllZero(statsFromGame._regularStats)) {
        AddCounters(_regularStats, statsFromGame._regularStats);
        changed = true;
    }
    if ((mode == eStatUpdateMode::eSimulated || mode == eStatUpdateMode::eBoth) &&
        !AllZero(statsFromGame._simmedStats)) {
        AddCounters(_simmedStats, statsFromGame._simmedStats);
        changed = true;
    }
    if (std::bit_cast<std::uint32_t>(statsFromGame._savedStamina) != std::bit_cast<std::uint32_t>(_savedStamina)) {
        const bool wasRested = IsRested();
        _savedStamina = statsFromGame._savedStamina;
        changed = true;
        NoteIfTired(wasRested);
    }
    if (changed) {
        _saved.Changed();
    }
}

void PlayerStats::SetPlayerStats(const PlayerStats& statsFromGame) {
    if (statsFromGame._id != _id) {
        return;
    }
    // The figures of a game set again as they are leave the saved bytes as they are.
    const bool isSame =
        _regularStats == statsFromGame._regularStats && _simmedStats == statsFromGame._simmedStats &&
        std::bit_cast<std::uint32_t>(_savedStamina) == std::bit_cast<std::uint32_t>(statsFromGame._savedStamina);
    if (!isSame) {
        const bool wasRested = IsRested();
        _regularStats = statsFromGame._regularStats;
        _simmedStats = statsFromGame._simmedStats;
        _savedStamina = statsFromGame._savedStamina;
        _saved.Changed();
        NoteIfTired(wasRested);
    }
}

void PlayerStats::AppendCareer(const PlayerStats& yearStats) {
    AddCounters(_regularStats, yearStats._regularStats);
    AddCounters(_simmedStats, yearStats._simmedStats);
    _saved.Changed();
}

float PlayerStats::GetAVG() const {
    return GetAVG(GetTotalStat(eStats::AtBats), GetTotalStat(eStats::Hits));
}

float PlayerStats::GetAVG(int atBats, int hits) {
    return StatRatio(hits, atBats);
}

float PlayerStats::GetOBP() const {
    const int freePasses = GetTotalStat(eStats::Walks) + GetTotalStat(eStats::HitByPitch);
    return StatRatio(freePasses + GetTotalStat(eStats::Hits),
                     freePasses + GetTotalStat(eStats::AtBats) + GetTotalStat(eStats::SacFly));
}

float PlayerStats::GetSLG() const {
    const int totalBases = GetTotalStat(eStats::Hits) + GetTotalStat(eStats::Doubles) +
                           2 * GetTotalStat(eStats::Triples) + 3 * GetTotalStat(eStats::HomeRuns);
    return StatRatio(totalBases, GetTotalStat(eStats::AtBats));
}

float PlayerStats::GetOPS() const {
    return GetTotalStat(eStats::AtBats) == 0 ? 0.0f : GetOBP() + GetSLG();
}

float PlayerStats::GetERA() const {
    return GetERA(GetTotalStat(eStats::EarnedRuns), GetTotalStat(eStats::OutsRecorded));
}

float PlayerStats::GetERA(int earnedRuns, int outsRecorded) {
    return PerInning(earnedRuns, outsRecorded) * kInningsInAGame;
}

float PlayerStats::GetWHIP() const {
    return PerInning(GetTotalStat(eStats::HitsAgainst) + GetTotalStat(eStats::WalksAgainst),
                     GetTotalStat(eStats::OutsRecorded));
}

float PlayerStats::GetInningsPitched() const {
    const int completedInnings = GetTotalStat(eStats::OutsRecorded) / kOutsInAnInning;
    return static_cast<float>(completedInnings);
}

float PlayerStats::GetPitchingAvg() const {
    return StatRatio(GetTotalStat(eStats::HitsAgainst), GetTotalStat(eStats::AtBatsAgainst));
}

std::string PlayerStats::GetAVGasString(float average) {
    return engine::FormatNumber(average, "#.000");
}

std::string PlayerStats::GetAVGasString(int atBats, int hits) {
    return GetAVGasString(GetAVG(atBats, hits));
}

std::string PlayerStats::GetAVGasString() const {
    return GetAVGasString(GetAVG());
}

std::string PlayerStats::GetOBPasString() const {
    return GetAVGasString(GetOBP());
}

std::string PlayerStats::GetSLGasString() const {
    return GetAVGasString(GetSLG());
}

std::string PlayerStats::GetOPSasString() const {
    return GetAVGasString(GetOPS());
}

std::string PlayerStats::GetPitchingAvgAsString() const {
    return GetAVGasString(GetPitchingAvg());
}

std::string PlayerStats::GetERAasString() const {
    return RateText(GetERA());
}

std::string PlayerStats::GetERAasString(int earnedRuns, int outsRecorded) {
    return RateText(GetERA(earnedRuns, outsRecorded));
}

std::string PlayerStats::GetWHIPasString() const {
    return RateText(GetWHIP());
}

std::string PlayerStats::GetWHIPasString(int hits, int walks, int outs) {
    return outs == 0 && hits + walks < 1 ? "0" : RateText(PerInning(hits + walks, outs));
}

std::string PlayerStats::GetInningsPitchedAsString() const {
    return GetInningsPitchedAsString(GetTotalStat(eStats::OutsRecorded));
}

std::string PlayerStats::GetInningsPitchedAsString(int outsRecorded) {
    return std::to_string(outsRecorded / kOutsInAnInning) + engine::kDecimalSeparator +
           std::to_string(outsRecorded % kOutsInAnInning);
}

const bool kPlayerStatsSaved = SavedRecordKinds::Add<PlayerStats>();

TiredPlayers::TiredPlayers() {
    // A trillion marks for each run.
    constexpr int kRunShift = 40;
    static std::atomic<std::uint64_t> runs{0};
    _first = (runs.fetch_add(1) + 1) << kRunShift;
}

TiredPlayers& TiredPlayers::Current() {
    return engine::Global<TiredPlayers>();
}

void TiredPlayers::Note(int playerId) {
    if (_ids.size() >= kReach) {
        // Only the older half is let go: a list that reads its notes every day finds the ones it has not read yet
        // among the newer half, and need not look at all its records again each time the notes reach this far.
        const std::size_t dropped = _ids.size() / 2;
        _ids.erase(_ids.begin(), _ids.begin() + static_cast<std::ptrdiff_t>(dropped));
        _first += dropped;
    }
    _ids.push_back(playerId);
}

std::optional<std::span<const int>> TiredPlayers::Since(std::uint64_t& mark) const {
    const std::uint64_t end = _first + _ids.size();
    if (mark < _first || mark > end) {
        mark = end;
        return std::nullopt;
    }
    const std::span<const int> noted = std::span<const int>(_ids).subspan(static_cast<std::size_t>(mark - _first));
    mark = end;
    return noted;
}

}  // namespace game
