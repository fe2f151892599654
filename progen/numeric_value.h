// The value of a numeric definition ("@d name = ..."): a sum of decimal, octal and hexadecimal
// constants and numeric names with signs between them.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// Reads the value of numeric name p after its "=" and stores it in name_value[p]; the token
// that ended the value becomes pending_token.
void read_numeric_value(ProgramGenerator& g, int p);

}  // namespace zuv::progen
