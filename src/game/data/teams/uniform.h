/*
 * Declares the kinds of uniform and every uniform of every team. Within a club's block the home
 * uniform comes first, followed by away, alternate, classic home and classic away, so `SOL_home`
 * is 200 and `SOL_classicAway` is 204. The blocks leave gaps, such as 5 to 19, so not every number
 * below `Count` is a uniform. `Count` is written by hand as one more than the highest value,
 * `Vexa_home` at 720, and has to be raised if a higher one is added.
 */
#pragma once

#include "engine/core/data/enum.h"

namespace game {

// Values run on from `None` at -1, so `Home` is 0, `Retro` is 4 and `Count` is 13; a kind inserted
// in the middle shifts all those after it. They are not offsets into a club's block of `eUniform`:
// `ClassicHome` is 10 here, while `HRB_classicHome` is 3. The two enums are linked by name
// instead, since the reader of the team table looks up the same word in both, so a kind must be
// spelled alike in each, apart from case.
ENGINE_ENUM(eUniformType, None = -1, Home, Away, Alternate, Alternate02, Retro, Alternate03, AlternateHome,
            AlternateAway, AlternateHome02, AlternateHome03, ClassicHome, ClassicAway, Alternate04, Count);

/// A uniform is named by its team's code and its kind. Club k owns the values from 20 k on.
ENGINE_ENUM(eUniform, None = -1, HRB_home = 0, HRB_away, HRB_alternate, HRB_classicHome, HRB_classicAway, KNG_home = 20,
            KNG_away, KNG_alternate, KNG_classicHome, KNG_classicAway, NCA_home = 40, NCA_away, NCA_alternate,
            NCA_classicHome, NCA_classicAway, STW_home = 60, STW_away, STW_alternate, STW_classicHome, STW_classicAway,
            CPA_home = 80, CPA_away, CPA_alternate, CPA_classicHome, CPA_classicAway, IRN_home = 100, IRN_away,
            IRN_alternate, IRN_classicHome, IRN_classicAway, LKM_home = 120, LKM_away, LKM_alternate, LKM_classicHome,
            LKM_classicAway, GAL_home = 140, GAL_away, GAL_alternate, GAL_classicHome, GAL_classicAway, PRG_home = 160,
            PRG_away, PRG_alternate, PRG_classicHome, PRG_classicAway, COJ_home = 180, COJ_away, COJ_alternate,
            COJ_classicHome, COJ_classicAway, SOL_home = 200, SOL_away, SOL_alternate, SOL_classicHome, SOL_classicAway,
            RDP_home = 220, RDP_away, RDP_alternate, RDP_classicHome, RDP_classicAway, SLV_home = 240, SLV_away,
            SLV_alternate, SLV_classicHome, SLV_classicAway, PTM_home = 260, PTM_away, PTM_alternate, PTM_classicHome,
            PTM_classicAway, CDB_home = 280, CDB_away, CDB_alternate, CDB_classicHome, CDB_classicAway, BEL_home = 300,
            BEL_away, BEL_alternate, BEL_classicHome, BEL_classicAway, ASH_home = 320, ASH_away, ASH_alternate,
            ASH_classicHome, ASH_classicAway, CRS_home = 340, CRS_away, CRS_alternate, CRS_classicHome, CRS_classicAway,
            QHB_home = 360, QHB_away, QHB_alternate, QHB_classicHome, QHB_classicAway, FTT_home = 380, FTT_away,
            FTT_alternate, FTT_classicHome, FTT_classicAway, BYV_home = 400, BYV_away, BYV_alternate, BYV_classicHome,
            BYV_classicAway, ARC_home = 420, ARC_away, ARC_alternate, ARC_classicHome, ARC_classicAway, OKH_home = 440,
            OKH_away, OKH_alternate, OKH_classicHome, OKH_classicAway, NMA_home = 460, NMA_away, NMA_alternate,
            NMA_classicHome, NMA_classicAway, CLH_home = 480, CLH_away, CLH_alternate, CLH_classicHome, CLH_classicAway,
            VAL_home = 500, VAL_away, VAL_alternate, VAL_classicHome, VAL_classicAway, FRP_home = 520, FRP_away,
            FRP_alternate, FRP_classicHome, FRP_classicAway, OPS_home = 540, OPS_away, OPS_alternate, OPS_classicHome,
            OPS_classicAway, EMB_home = 560, EMB_away, EMB_alternate, EMB_classicHome, EMB_classicAway, SDR_home = 580,
            SDR_away, SDR_alternate, SDR_classicHome, SDR_classicAway, AL_home = 600, AL_away, NL_home = 620, NL_away,
            Vexa_home = 720, LEG01_home = 640, LEG01_away, LEG02_home = 660, LEG02_away, LEG03_home = 680, LEG03_away,
            LEG04_home = 700, LEG04_away, Count = 721);

}  // namespace game
