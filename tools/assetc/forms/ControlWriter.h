#pragma once

#include "tools/assetc/core/ByteWriter.h"
#include "tools/assetc/forms/ControlSchemas.h"
#include "tools/assetc/forms/FormNames.h"
#include "tools/assetc/forms/StyledElement.h"

namespace assetc {

/// The first section of the control data file.
void writeSchemas(ByteWriter& out);

/// The value count and the values of an element.
void writeControlValues(ByteWriter& out, const ControlSchema& schema, StyledElement& element, const FormNames& names);

} // namespace assetc
