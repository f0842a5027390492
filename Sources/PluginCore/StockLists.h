#pragma once

#include <array>

/// Case, blanks and punctuation do not count in any of these names.
namespace wexla::StockLists {

// clang-format off

/// Part of every Pro Tools system. Sessions name some by their variant alone, such as "7-Band".
inline constexpr auto avid = std::to_array<const char*>({
    "1-Band", "7-Band", "AutoPan", "BF-76", "Channel Strip", "Click", "Click II", "Compressor Limiter",
    "D-Verb", "DC Offset Removal", "De-Esser", "Dither", "Down Mixer", "Duplicate", "Dyn", "Dynamics",
    "Dynamics III", "Eleven Lite", "EQ", "EQ III", "Expander Gate", "Gain", "GrooveCell", "InTune",
    "Invert", "Lo-Fi", "MasterMeter", "Maxim", "Mod Delay", "Mod Delay III", "Normalize", "Pitch",
    "Pitch II", "Pitch Shift", "POW-r Dither", "Recti-Fi", "Reverse", "SansAmp PSA", "Sci-Fi",
    "Signal Generator", "SynthCell", "Time Adjuster", "Time Shift", "Trim", "Vari-Fi",
});

/// Sold by Avid apart from Pro Tools.
inline constexpr auto avidPaid = std::to_array<const char*>({
    "BF-2A", "BF-3A", "Eleven", "Eleven MK II", "Fairchild 660", "Fairchild 670", "Focusrite d2",
    "Focusrite d3", "HEAT", "Impact", "JOEMEEK SC2", "JOEMEEK VC5", "Pro Compressor", "Pro Expander",
    "Pro Limiter", "Pro Multiband Dynamics", "Pro Subharmonic", "Pultec EQH-2", "Pultec EQP-1A",
    "Pultec MEQ-5", "Purple MC77", "Reel Tape Delay", "Reel Tape Flanger", "Reel Tape Saturation",
    "Reverb One", "ReVibe", "ReVibe II", "Smack!", "SoundReplacer", "Space", "Tel-Ray Variable Delay",
    "Voce Spin", "X-Form",
});

/// Part of Cubase and Nuendo.
inline constexpr auto steinberg = std::to_array<const char*>({
    "AmpSimulator", "AutoPan", "Bitcrusher", "Black Valve", "Brickwall Limiter", "Chopper", "Chorus",
    "Cloner", "Compressor", "CurveEQ", "DaTube", "DeEsser", "Distortion", "Distroyer", "DJ-Eq",
    "DualFilter", "EnvelopeShaper", "EQ-M5", "EQ-P1A", "Expander", "Flanger", "Frequency", "FX Modulator",
    "Gate", "GEQ-10", "GEQ-30", "Groove Agent ONE", "Groove Agent SE", "Grungelizer", "HALion Sonic",
    "HALion Sonic SE", "HALionOne", "Imager", "Limiter", "Lin Dither", "LoopMash", "LoopMash FX",
    "Magneto II", "Maximizer", "Metalizer", "MIDI Gate", "Mix6to2", "MixConvert V6", "MixerDelay",
    "ModMachine", "MonoDelay", "MonoToStereo", "MorphFilter", "MultibandCompressor",
    "MultibandEnvelopeShaper", "MultibandExpander", "MultiScope", "MultiTap Delay", "Mystic", "Octaver",
    "Padshop", "Phaser", "PingPongDelay", "Pitch Correct", "PostFilter", "Prologue", "Quadrafuzz v2",
    "Raiser", "Retrologue", "REVelation", "REVerence", "RingModulator", "RoomWorks", "RoomWorks SE",
    "Rotary", "Sampler Track", "Shimmer", "SMPTEGenerator", "SoftClipper", "Spector", "Squasher",
    "Standard Compressor", "StepFilter", "StereoDelay", "StereoEnhancer", "StudioChorus", "StudioDelay",
    "StudioEQ", "SuperVision", "TestGenerator", "ToneBooster", "Tranceformer", "Tremolo", "Tube Compressor",
    "Tuner", "Underwater", "UV22HR", "Vibrato", "VintageCompressor", "VocalChain", "Vocoder", "VoxComp",
    "VST AmbiDecoder", "VST Amp Rack", "VST Bass Amp", "VST MultiPanner", "VSTDynamics", "WahWah",
});

/// Part of Logic Pro, under the short names that its projects store.
inline constexpr auto logic = std::to_array<const char*>({
    "AdLimit", "Alchemy", "Amp", "Arpeggiator", "AutoFilter", "Bass Amp", "Beat Breaker", "Bitcrusher",
    "Channel EQ", "ChordTrig", "Chorus", "ChromaGlow", "ChromaVerb", "ClipDist", "Compressor", "Console EQ",
    "DeEsser", "Delay D", "DirMix", "Distortion", "Drum Kit", "Drum Synth", "E-Piano", "Echo", "EFM1",
    "Ensemble", "Enveloper", "EnVerb", "ES E", "ES M", "ES P", "ES1", "ES2", "EVOC", "Exciter", "Expander",
    "EXS24", "External In", "FbDetect", "Flanger", "Fuzz-Wah", "Gain", "Graphic EQ", "Level Meter",
    "Limiter", "Linear EQ", "Loudness", "Match EQ", "Microphaser", "Modifier", "Modulator", "MultiMeter",
    "Multipr", "Noise Gate", "Overdrive", "Pedalboard", "Phaser", "Phat FX", "PitchCor", "PShifter",
    "PtVerb", "Q-Sampler", "Randomizer", "Remix FX", "Retro Synth", "Ringshifter", "Rotor", "Sample Delay",
    "Sampler", "Scripter", "Sculpture", "SilverVerb", "Space D", "Spread", "St-Delay", "Step FX", "SubBass",
    "Tape Delay", "Test Osc", "Transposer", "Tremolo", "Tube EQ", "Tuner", "Ultrabeat", "Velocity",
    "Vintage B3", "Vintage Clav",
});

// clang-format on

} // namespace wexla::StockLists
