/*
 * Gives the parts of a figure, and the slots, levels, materials, textures and joints that go with
 * them, fixed numbers and names. The rules in part_rules.cpp work on the names as much as on the
 * numbers: a variant belongs to the slot whose name begins its own, and a slot's name joined to a
 * level's name gives a renderer type, as Hair and LOD1 give Hair_LOD1, 301. Renaming a member can
 * therefore change what is found even where everything still compiles. The numbers matter where
 * the rules compare them, add to them or use them as an index. Unknown is -1 where there is one;
 * the bat and mitt enumerations have none.
 */
#pragma once

// The vocabulary of a figure's parts. Some member names double as texts: those of shader properties, joints, meshes
// and renderers. Left and right members differ by one.

#include "engine/core/data/enum.h"

namespace game {

// The numbers run from 0 without a gap because GetScreenRelativeTransitionHeightForLOD uses them
// as an array index, and they grow with distance so that rules can write lod <= LOD1 for the near
// levels. Unknown sorts before LOD0, so it meets such a test too unless it is ruled out first. The
// names serve as well: DetermineLodType looks for them at the end of an object's name.
ENGINE_ENUM(eLODType, Unknown = -1, LOD0, LOD1, LOD2, LOD3);
// Only Unknown has a written number; PlainMesh is 0 and SkinnedMesh 1 by their order, so a member
// put between them would renumber the second.
ENGINE_ENUM(eRendererType, Unknown = -1, PlainMesh, SkinnedMesh);
// The number of a member is its blend shape index: DeterminePlayerBlendShapeIndex returns it as it
// is, so Lean is 0, Heavy 1, CorrectiveLeft 2, CorrectiveRight 3 and Gloves 4. Reordering the
// members moves the indices, and Unknown comes out as -1, which a caller has to rule out before
// using it as an index.
ENGINE_ENUM(ePlayerBlendShapeType, Unknown = -1, Lean, Heavy, CorrectiveLeft, CorrectiveRight, Gloves);

/// A variant of a part.
ENGINE_ENUM(ePlayerMeshType, Unknown = -1, Arms_Standard = 100, ArmBand_Left_Standard = 200,
            ArmBand_Right_Standard = 201, Belt_Standard = 250, Belt_HalfPants = 251, CatcherGear_Armor = 280,
            CompressionSleeve_Left_Short = 300, CompressionSleeve_Right_Short = 301,
            CompressionSleeve_Left_Medium = 310, CompressionSleeve_Right_Medium = 311,
            CompressionSleeve_Left_Long = 320, CompressionSleeve_Right_Long = 321, ElbowGuard_Left_SingleShell = 410,
            ElbowGuard_Right_SingleShell = 411, ElbowGuard_Left_DoubleShell = 420, ElbowGuard_Right_DoubleShell = 421,
            Eyes = 500, Eyes_Sheen = 600, Gloves_Batter = 700, Gloves_Left_Fielder = 750, Gloves_Right_Fielder = 751,
            Gloves_Left_Catcher = 760, Gloves_Right_Catcher = 761, Gloves_Left_FirstBase = 770,
            Gloves_Right_FirstBase = 771, Hair_Medium = 800, Hair_LongBraids = 810, Hair_LongDreads = 811,
            Hair_LongStraight = 812, Hair_LongWavy = 813, Hair_PonytailBraids = 821, Hair_Special = 850,
            Head_Custom = 900, Head_Umpire = 901, Head_10 = 910, Head_20 = 920, Head_30 = 930, Head_40 = 940,
            Head_50 = 950, Headgear_Cap = 1000, Headgear_Left_Helmet = 1010, Headgear_Right_Helmet = 1011,
            Headgear_Left_Helmet_FaceGuard = 1020, Headgear_Right_Helmet_FaceGuard = 1021, Headgear_Catcher = 1023,
            Jersey_Standard_ButtonUp = 1100, Jersey_Standard_Pullover = 1110, Mouth = 1200, Pants_Standard_Full = 1300,
            Pants_Standard_Half = 1301, Pants_Standard_Full_ShinLeft = 1310, Pants_Standard_Full_ShinRight = 1311,
            ShinGuard_Left_Standard = 1400, ShinGuard_Right_Standard = 1401, ShinGuard_Left_HalfPants = 1410,
            ShinGuard_Right_HalfPants = 1411, Shoes_Standard = 1500, Undershirt_Standard = 1600,
            WristBand_Left_Standard = 1700, WristBand_Right_Standard = 1701, WristTape_Left_Standard = 1800,
            WristTape_Right_Standard = 1801, Jersey_Umpire_Home = 1900, Jersey_Umpire_Field = 1901);

/// A slot on the body, which shows one variant at a time.
ENGINE_ENUM(ePlayerRendererGroupType, Unknown = -1, Arms = 10, ArmBand_Left = 20, ArmBand_Right = 21, Belt = 25,
            CatcherGear = 28, CompressionSleeve_Left = 30, CompressionSleeve_Right = 31, ElbowGuard_Left = 40,
            ElbowGuard_Right = 41, Eyes = 50, Eyes_Sheen = 60, Gloves = 70, Hair = 80, Head = 90, Headgear = 100,
            Jersey = 110, Mouth = 120, Pants = 130, ShinGuard_Left = 140, ShinGuard_Right = 141, Shoes = 150,
            Undershirt = 160, WristBand_Left = 170, WristBand_Right = 171, WristTape_Left = 180, WristTape_Right = 181);

/// A slot at one level of detail.
ENGINE_ENUM(ePlayerRendererType, Unknown = -1, Arms_LOD0 = 100, Arms_LOD1, Arms_LOD2, Arms_LOD3, Belt_LOD0 = 160,
            Belt_LOD1, Belt_LOD2, Belt_LOD3, Eyes_LOD1 = 201, Eyes_Sheen_LOD0 = 250, Hair_LOD0 = 300, Hair_LOD1,
            Hair_LOD2, Head_LOD0 = 400, Head_LOD1, Head_LOD2, Head_LOD3, Headgear_LOD0 = 500, Headgear_LOD1,
            Headgear_LOD2, Headgear_LOD3, Jersey_LOD0 = 600, Jersey_LOD1, Jersey_LOD2, Jersey_LOD3, Mouth_LOD0 = 700,
            Pants_LOD0 = 800, Pants_LOD1, Pants_LOD2, Pants_LOD3, Shoes_LOD0 = 900, Shoes_LOD1, Shoes_LOD2, Shoes_LOD3,
            ArmBand_Left_LOD0 = 2000, ArmBand_Left_LOD1, ArmBand_Left_LOD2, ArmBand_Left_LOD3,
            ArmBand_Right_LOD0 = 2010, ArmBand_Right_LOD1, ArmBand_Right_LOD2, ArmBand_Right_LOD3,
            CompressionSleeve_Left_LOD0 = 2100, CompressionSleeve_Left_LOD1, CompressionSleeve_Left_LOD2,
            CompressionSleeve_Left_LOD3, CompressionSleeve_Right_LOD0 = 2110, CompressionSleeve_Right_LOD1,
            CompressionSleeve_Right_LOD2, CompressionSleeve_Right_LOD3, ElbowGuard_Left_LOD0 = 2200,
            ElbowGuard_Left_LOD1, ElbowGuard_Left_LOD2, ElbowGuard_Left_LOD3, ElbowGuard_Right_LOD0 = 2210,
            ElbowGuard_Right_LOD1, ElbowGuard_Right_LOD2, ElbowGuard_Right_LOD3, Gloves_LOD0 = 2300, Gloves_LOD1,
            Gloves_LOD2, Gloves_LOD3, Undershirt_LOD0 = 2400, Undershirt_LOD1, Undershirt_LOD2, Undershirt_LOD3,
            WristBand_Left_LOD0 = 2500, WristBand_Left_LOD1, WristBand_Left_LOD2, WristBand_Left_LOD3,
            WristBand_Right_LOD0 = 2510, WristBand_Right_LOD1, WristBand_Right_LOD2, WristBand_Right_LOD3,
            WristTape_Left_LOD0 = 2600, WristTape_Left_LOD1, WristTape_Left_LOD2, WristTape_Left_LOD3,
            WristTape_Right_LOD0 = 2610, WristTape_Right_LOD1, WristTape_Right_LOD2, WristTape_Right_LOD3,
            ShinGuard_Left_LOD0 = 2700, ShinGuard_Left_LOD1, ShinGuard_Left_LOD2, ShinGuard_Left_LOD3,
            ShinGuard_Right_LOD0 = 2710, ShinGuard_Right_LOD1, ShinGuard_Right_LOD2, ShinGuard_Right_LOD3,
            CatcherGear_LOD0 = 2800, CatcherGear_LOD1, CatcherGear_LOD2, CatcherGear_LOD3);

// DeterminePlayerMaterialType chooses among these by a variant's slot. Two results are easy to
// mistake: the Eyes variant wears Skin, and it is Eyes_Sheen that wears Eyes. Umpire is not
// reached that way, because umpire variants have no slot there and give Unknown.
ENGINE_ENUM(ePlayerMaterialType, Unknown = -1, Accessories = 10, Eyes = 20, Gear = 40, Hair = 50, Jersey = 60,
            Pants = 70, Skin = 80, CatcherGear = 90, Umpire = 100);

// Each name keeps the leading underscore of the shader property that it stands for, so a name can
// change only together with the shader. A PlayerTexture carries one of these beside its texture
// type, since the same slot may hold several textures, one for a colour map and another for a
// normal map.
ENGINE_ENUM(eMaterialPropertyType, Unknown = -1, _Color = 10, _UVSet = 11, _Cutoff = 12, _TextureArrayIndex = 13,
            _TextureArrayUVOffset = 14, _ColorAlternate = 15, _MainTex = 20, _Packed = 21, _BumpMap = 22, _Mask = 23,
            _DetailColor = 30, _DetailAlbedoMap = 31, _DetailNormalMap = 32, _HelmetFrontColor = 40,
            _HelmetRimColor = 41, _HelmetMainColor = 42, _GloveOuterColor = 43, _WristTapeColor = 44,
            _WristBandColor = 45, _CompressionSleeveColor = 46, _GloveInnerColor = 47, _ElbowGuardColor = 48,
            _ShinGuardColor = 49, _TextureArray = 50, _MittColor = 51, _CatcherGearColor1 = 52, _CatcherGearColor2 = 53,
            _BatColor1 = 54, _BatColor2 = 55, _BatGripAlbedo = 56, _BatGripBumpMap = 57,
            _BatGripSpecularRAOGMaskBSmoothnessA = 58, _BatGripColor = 59, _BrandLogo = 60, _GlossOrMatte = 61,
            _Glossiness = 80, _OcclusionMap = 90, _SpecGlossMap = 100);

// These numbers are separate from those of ePlayerRendererGroupType, although some agree. Hair is
// 80 and Jersey 110 in both, but Pants is 120 here and 130 there, where 120 is Mouth. A cast from
// one to the other would therefore work for some slots and quietly pick a wrong one for others.
ENGINE_ENUM(ePlayerTextureGroupType, Unknown = -1, Hair = 80, FacialHair = 85, Jersey = 110, JerseyCut = 115,
            Pants = 120, SkinTone = 125);

// The FacialHair members must stay consecutive and in the order of eFacialHairType, because
// DeterminePlayerTextureType adds the style's number to FacialHair_None: style 5 becomes 850 + 5 =
// 855, FacialHair_Chinstrap. Several names also occur in ePlayerMeshType, not always with the same
// number: Pants_Standard_Full is 1200 here and 1300 there. The members SkinTone_10 to SkinTone_50
// are paired with the heads of the same number by a table in part_rules.cpp.
ENGINE_ENUM(ePlayerTextureType, Unknown = -1, Hair_None = 500, Hair_Medium = 510, Hair_Long = 520,
            Hair_LongBraids = 521, Hair_LongDreads = 522, Hair_LongStraight = 523, Hair_LongWavy = 524,
            Hair_PonytailBraids = 525, Hair_Special = 550, FacialHair_None = 850, FacialHair_ThinMoustache = 851,
            FacialHair_ThickMoustache = 852, FacialHair_Thin = 853, FacialHair_Thicker = 854,
            FacialHair_Chinstrap = 855, FacialHair_ThinGoatee = 856, FacialHair_ThickGoateee = 857,
            FacialHair_SoulPatch = 858, FacialHair_NoMoustacheThickGoatee = 859, FacialHair_NoMoustacheThinGoatee = 860,
            Jersey_Standard_ButtonUp = 1100, Jersey_Standard_Pullover = 1110, Jersey_Shoulder = 1120,
            Pants_Standard_Full = 1200, Pants_Standard_Half = 1201, SkinTone_Custom = 1300, SkinTone_10 = 1310,
            SkinTone_20 = 1320, SkinTone_30 = 1330, SkinTone_40 = 1340, SkinTone_50 = 1350);

// DetermineJointType finds a joint by the name of its node, so a member has to be spelled just as
// the node is, joint_EyebrowInerRT included; a node that matches no member gives joint_Unknown.
// The numbers go up in steps of 20, so a left joint and its right one are not one apart here. Nor
// is the distance constant: joint_BallLT and joint_BallRT are 20 apart, joint_ClavicleLT and
// joint_ClavicleRT 60. Find the other side by its member, not by arithmetic.
ENGINE_ENUM(
    eJointType, joint_Unknown = -1, joint_BallLT = 1000, joint_BallRT = 1020, joint_Char = 1040, joint_CheekLT = 1060,
    joint_CheekRT = 1080, joint_ClavicleLT = 1100, joint_ClavicleRollLT = 1120, joint_ClavicleRollRT = 1140,
    joint_ClavicleRT = 1160, joint_DimpleLT = 1180, joint_DimpleRT = 1200, joint_ElbowLT = 1220, joint_ElbowRT = 1240,
    joint_EyebrowInerRT = 1260, joint_EyebrowInnerLT = 1280, joint_EyebrowMiddleLT = 1300, joint_EyebrowMiddleRT = 1320,
    joint_EyebrowOuterLT = 1340, joint_EyebrowOuterRT = 1360, joint_EyelidsDownLT = 1380, joint_EyelidsDownRT = 1400,
    joint_EyelidUpLT = 1420, joint_EyelidUpRT = 1440, joint_EyeLT = 1460, joint_EyeRT = 1480, joint_FingersALT = 1500,
    joint_FingersART = 1520, joint_FingersBLT = 1540, joint_FingersBRT = 1560, joint_FingersCLT = 1580,
    joint_FingersCRT = 1600, joint_FingersDLT = 1620, joint_FingersDRT = 1640, joint_FootLT = 1660, joint_FootRT = 1680,
    joint_ForeArmRollLT = 1700, joint_ForeArmRollRT = 1720, joint_HandLT = 1740, joint_HandRT = 1760, joint_Hat = 1780,
    joint_Head = 1800, joint_HipLT = 1820, joint_HipMaster = 1840, joint_HipRT = 1860, joint_IndexALT = 1880,
    joint_IndexART = 1900, joint_IndexBLT = 1920, joint_IndexBRT = 1940, joint_IndexCLT = 1960, joint_IndexCRT = 1980,
    joint_IndexDLT = 2000, joint_IndexDRT = 2020, joint_Jaw = 2040, joint_KneeLT = 2060, joint_KneeRT = 2080,
    joint_LipCornerLT = 2100, joint_LipCornerRT = 2120, joint_LowerLip = 2140, joint_LowerLipLT = 2160,
    joint_LowerLipRT = 2180, joint_Neck = 2200, joint_Neck2 = 2220, joint_NoseMain = 2240, joint_NoseSideLT = 2260,
    joint_NoseSideRT = 2280, joint_Pelvis = 2300, joint_PinkyALT = 2320, joint_PinkyART = 2340, joint_PinkyBLT = 2360,
    joint_PinkyBRT = 2380, joint_PinkyCLT = 2400, joint_PinkyCRT = 2420, joint_PinkyDLT = 2440, joint_PinkyDRT = 2460,
    joint_RingALT = 2480, joint_RingART = 2500, joint_RingBLT = 2520, joint_RingBRT = 2540, joint_RingCLT = 2560,
    joint_RingCRT = 2580, joint_RingDLT = 2600, joint_RingDRT = 2620, joint_ShoulderLT = 2640, joint_ShoulderRT = 2660,
    joint_SquintInnerLT = 2680, joint_SquintInnerRT = 2700, joint_SquintOuterLT = 2720, joint_SquintOuterRT = 2740,
    joint_ThighRollLT = 2760, joint_ThighRollRT = 2780, joint_ThumbALT = 2800, joint_ThumbART = 2820,
    joint_ThumbBLT = 2840, joint_ThumbBRT = 2860, joint_ThumbCLT = 2880, joint_ThumbCRT = 2900, joint_ThumbDLT = 2920,
    joint_ThumbDRT = 2940, joint_ToeLT = 2960, joint_ToeRT = 2980, joint_Tongue1 = 3000, joint_Tongue2 = 3020,
    joint_TorsoA = 3040, joint_TorsoB = 3060, joint_UpperArmRollLT = 3080, joint_UpperArmRollRT = 3100,
    joint_UpperLip = 3120, joint_UpperLipLT = 3140, joint_UpperLipRT = 3160, joint_WeaponLT = 3180,
    joint_WeaponRT = 3200, joint_WristRollLT = 3220, joint_WristRollRT = 3240);

// There is no Unknown, so a zero value already means LightWood. Count is 6, the number of finishes
// before it, and is no finish itself; a new finish goes in front of it.
ENGINE_ENUM(eBatColor, LightWood, HoneyWood, DarkBrownWood, Black, Maroon, Grey, Count);
// The order differs from that of eBatColor: 3 is Honey here and Black there, so a stored number
// has a meaning only together with its enumeration. There is no Count to bound a loop.
ENGINE_ENUM(eMittColor, LightBrown, Brown, DarkBrown, Honey, Maroon, Black);
// Tapes take 1 to 4 and logos 10 to 14, which leaves 0 and 5 to 9 without a member. Count is
// therefore 15, one past Logo_Silver, and not the number of textures: a loop up to it would pass
// through numbers that name nothing.
ENGINE_ENUM(eBatTextureType, Tape_RubberSpiral = 1, Tape_CrossTape, Tape_Type3, Tape_Type4, Logo_White = 10, Logo_Black,
            Logo_Brand, Logo_Gold, Logo_Silver, Count);
// A BatTexture stores this group beside its eBatTextureType, and nothing in that struct derives
// one from the other. Whoever fills it in has to keep the two in step, for example Logo with
// Logo_Gold.
ENGINE_ENUM(eBatTextureGroupType, Tape, Logo, Count);

}  // namespace game
