// ZUVPRESS: writes the typeset TeX document of a ZUV source.
#include "docgen/driver.h"

int main(int argc, char** argv) {
  return zuv::run_program_main(zuv::docgen::kPressFrame, argc, argv,
                               zuv::docgen::run_document_generator);
}
