#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// Every team of the game. The clubs come first, five to a division, in the order of content/clubs/clubs.json.
/// Saved files and the online peer rely on the values.
ENGINE_ENUM(eTeam, None = -1, HRB, KNG, NCA, STW, CPA, IRN, LKM, GAL, PRG, COJ, SOL, RDP, SLV, PTM, CDB, BEL, ASH, CRS,
            QHB, FTT, BYV, ARC, OKH, NMA, CLH, VAL, FRP, OPS, EMB, SDR, AL_AllStar = 30, NormalTeamCount = 30,
            NL_AllStar = 31, Zarvo = 32, Derby = 33, Postseason = 34, AL_Legends = 35, FirstLegendsTeam = 35,
            NL_Legends = 36, AL_Classics = 37, NL_Classics = 38, Count = 39);

ENGINE_ENUM(eLeague, None = -1, American, National, Count);

ENGINE_ENUM(eDivision, None = -1, East, Central, West, AllStar = 3, NormalDivisionCount = 3, Count = 4);

/// A park has the name and the value of the club that plays in it.
ENGINE_ENUM(eStadium, None = -1, HRB, KNG, NCA, STW, CPA, IRN, LKM, GAL, PRG, COJ, SOL, RDP, SLV, PTM, CDB, BEL, ASH,
            CRS, QHB, FTT, BYV, ARC, OKH, NMA, CLH, VAL, FRP, OPS, EMB, SDR, Count);

inline constexpr int kClubCount = static_cast<int>(eTeam::NormalTeamCount);
inline constexpr int kTeamCount = static_cast<int>(eTeam::Count);

}  // namespace game
