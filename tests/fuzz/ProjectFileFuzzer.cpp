// libFuzzer target for the project file reader: whatever bytes a colleague's
// file holds, reading must not crash or read out of bounds, and what the
// writer makes of the result must read back to the same bytes. (The report
// pass on hostile values has its own sweep in the tests; here it would cost
// most of the fuzzer's speed.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  CVELMORDoc doc;
  ReadProjectFile(bytes, doc);
  const SaveForm form = size % 2 ? SaveForm::Save : SaveForm::SaveAs;
  const std::string written = WriteProjectFile(doc, form);

  // What the writer makes reads whole, and once the writer has normalised a
  // project, saving what was read back gives the same bytes again.
  CVELMORDoc reread;
  if (ReadProjectFile(written, reread).Partial()) abort();
  if (WriteProjectFile(reread, form) != written) abort();
  return 0;
}
