// The reader of a replacement text: a macro body or a module's Pascal part, stored token by
// token in token memory.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// Reads a text: kind is kKindSimple, kKindParen or kKindBracket for a macro body, or
// tk_section_name for a Pascal part. The token that ended it becomes pending_token and the
// finished text current_text.
void scan_text(ProgramGenerator& g, int kind);

}  // namespace zuv::progen
