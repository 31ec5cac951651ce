// What a fuzz target's LLVMFuzzerTestOneInput answers for one input.
//
// A target answers Refused when its reader turned the input away at the first step: the check of
// the format's signature or header, before anything behind it is read. A target says above its
// entry point what that step is; a reader of any text (formulas, lines, XML, JSON, INI) has no
// such step and answers Read always.
//
// libFuzzer keeps a refused input out of the corpus, and the seed replay (tools/fuzz/FuzzReplay.cpp)
// fails when every seed of a target was refused: such a corpus drives nothing behind the first step.
#pragma once

#include <QByteArray>

namespace kv::fuzz {

inline constexpr int Read = 0;
inline constexpr int Refused = -1;

// Read when the input got past the first step, Refused otherwise.
constexpr int Verdict(bool PastFirstStep) { return PastFirstStep ? Read : Refused; }

// Whether Bytes begin as a component stream does: the binary signature "TPF0", or the text form's
// first word after blanks.
inline bool OpensAsComponent(const QByteArray &Bytes)
{
    if (Bytes.startsWith("TPF0"))
        return true;
    const QByteArray word = Bytes.trimmed().left(9).toLower();
    return word.startsWith("object") || word.startsWith("inherited") || word.startsWith("inline");
}

// Whether Bytes begin with the header of a component resource file (a settings file).
inline bool OpensAsResource(const QByteArray &Bytes) { return Bytes.startsWith(QByteArray("\xFF\x0A\x00", 3)); }

} // namespace kv::fuzz
