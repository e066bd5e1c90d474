#pragma once
// A small form, in the shape of a return, to test the engine without a real form.
#include "form_registry.h"

#include <string>

namespace fixture {

extern const preview::RecordType kSchema;  // ITR -> ITR1 / ITR3 -> the form node
extern const preview::EM kEnums;

// Wraps body in the "base" definition and renders it on json with the fixture
// form as "ITR1". Returns the HTML, or "ERROR: " and the message.
std::string Render(const std::string& body, const std::string& json = R"({"ITR":{"ITR1":{}}})");

}  // namespace fixture
