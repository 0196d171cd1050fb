/*
 * Gives each aspect of an injury its own enum, and puts the checks, texts and conversions for it
 * in a namespace named after the enum, since an enum can have no methods. Each list here starts
 * with None at -1, so real members count from 0 and Count equals their number. Some conversions
 * are plain arithmetic on these numbers, so the order of members matters as much as their names.
 */
#pragma once

#include <string>

#include "game/data/mode_settings.h"
#include "game/data/players/injury_severity.h"
#include "game/data/players/positions.h"

// The vocabulary of injuries. The numbers are saved, and index the injury tables.

namespace game {

// AbdominalStrain is 0, AchillesStrain 1 and AnkleSprain 2. A kind inserted before AnkleSprain
// would take over the number 2 and shift all later ones, so a new kind belongs directly before
// Count.
ENGINE_ENUM(eInjury, None = -1, AbdominalStrain, AchillesStrain, AnkleSprain, Backsoreness, BackSpasms, BackStrain,
            BicepsStrain, BicepsTendonitis, CalfStrain, Concussion, ElbowInflammation, ElbowSoreness, ElbowStrain,
            ElbowSurgery, FracturedFinger, FootFracture, FingerBlister, FingerSprain, FootSprain, ForearmInflammation,
            ForarmStrain, GroinStrain, HamstringStrain, HandFracture, HeelBruise, HipFlexor, HipInflammation, HipStrain,
            Illness, IntercostalStrain, KneeContusion, KneeInflammation, KneeSoreness, KneeSprain, KneeSurgery,
            LabrumSurgery, LatissimusDorsiStrain, NeckStiffness, NeckStrain, ObliqueStrain, PectoralStrain,
            PlantarFasciitis, QuadricepsStrain, RibInjury, RotatorCuffInflammation, RotatorCuffStrain, ShoulderBursitis,
            ShoulderDislocation, ShoulderFatigue, ShoulderInflammation, ShoulderSoreness, ShoulderStrain,
            ShoulderSurgery, ShoulderTendonitis, ThumbFracture, ThumbSprain, TricepsStrain, UlnarLigamentSurgery,
            WristContusion, WristFracture, WristSprain, Count);

/// The word for an injury in texts.
ENGINE_ENUM(eInjuryType, None = -1, Blister, Bruise, Bursitis, Concussion, Contusion, Dislocation, Fatigue, Finger,
            Fracture, HipFlexor, Illness, Inflammation, Injury, PlantarFasciitis, Soreness, Spasms, Sprain, Strain,
            Stiffness, Surgery, Tendonitis, Count);

// Member names double as the ends of text keys, so Knee is looked up as "Anatomy_Knee".
ENGINE_ENUM(eBodyPart, None = -1, Head, Neck, Back, Abdomen, Groin, Shoulder, Arm, Forearm, Elbow, Wrist, Hand, Finger,
            Thumb, Hip, Leg, Knee, Calf, Hamstring, Achilles, Ankle, Foot, Heel, Toe, Bicep, Intercostal, Labrum,
            LatissimusDorsi, Oblique, Pectoral, Quadricep, Tricep, Rib, RotatorCuff, Torso, Count);
// Unlike parts and sides, areas have a range check but no text function.
ENGINE_ENUM(eBodyArea, None = -1, Upper, Mid, Lower, Count);
ENGINE_ENUM(eBodySide, None = -1, Left, Right, Count);

/// Where the injured player stood.
ENGINE_ENUM(eInjuryPosition, None = -1, Batter, Runner, Pitcher, Catcher, FirstBase, SecondBase, ThirdBase, Shortstop,
            LeftField, CenterField, RightField, Count);

/// The moments of a played match that can hurt someone.
ENGINE_ENUM(eInjurySimEvent, None = -1, Pitch, CatcherThrow, InfielderThrow, OutfielderThrow, RunnerSprintsIntoBase,
            RunnerSlidesIntoBase, BasemanSlidInto, InfielderSprinting, OutfielderSprinting, BatterStrike, CatcherStrike,
            BatterFoul, CatcherFoul, BatterHitByPitch, FielderStunned, FielderMissesCatch, RunnerTagged,
            FielderTagsRunner, BatterSprinting, RunnerSprinting, FielderSprinting, Count);

namespace InjuryExt {
// InjuryDraw relies on this to recognise a weighted draw that yielded no kind.
bool IsValid(eInjury injury);
}  // namespace InjuryExt

namespace InjuryTypeExt {
bool IsValid(eInjuryType type);
// Pass a real member: the key is built from the name without a range check.
std::string ToLocalizedString(eInjuryType type);
}  // namespace InjuryTypeExt

namespace BodyPartExt {
bool IsValid(eBodyPart part);
std::string ToLocalizedString(eBodyPart part);
}  // namespace BodyPartExt

namespace BodySideExt {
bool IsValid(eBodySide side);
// Sides have a key prefix of their own, apart from the one for body parts.
std::string ToLocalizedString(eBodySide side);
}  // namespace BodySideExt

namespace BodyAreaExt {
bool IsValid(eBodyArea area);
}  // namespace BodyAreaExt

namespace InjurySeverityExt {
// An invalid severity leads to a length of 0 days in InjuryDraw, and so to no injury.
bool IsValid(eInjurySeverity severity);
/// The lowest setting that allows it.
eInjurySetting ToInjurySetting(eInjurySeverity severity);
}  // namespace InjurySeverityExt

namespace InjurySettingExt {
// True from Off to Severe, both included.
bool IsValid(eInjurySetting setting);
// True for whatever lies above Off; the upper end is not checked.
bool Enabled(eInjurySetting setting);
}  // namespace InjurySettingExt

namespace InjuryPositionExt {
bool IsValid(eInjuryPosition position);
// True for Batter and Runner only, the two positions without a place in the field.
bool IsOffense(eInjuryPosition position);
// Pitcher becomes 0 and Catcher 1; Batter, Runner and invalid values give None.
eOffensePosition ToOffensivePosition(eInjuryPosition position);
// Never gives Batter or Runner, since the results start at Pitcher.
eInjuryPosition ToInjuryPosition(eDefensePosition position);
}  // namespace InjuryPositionExt

namespace InjurySimEventExt {
bool IsValid(eInjurySimEvent event);
bool IsOffense(eInjurySimEvent event);
// The exact opposite of IsOffense, so one of the two holds for any value.
bool IsDefense(eInjurySimEvent event);
// Only a pitch and the three catcher events name a position. A pitch gives StartingPitcher, as the
// event doesn't say who was pitching.
eZarvoTeamPosition ToPosition(eInjurySimEvent event);
}  // namespace InjurySimEventExt

}  // namespace game
