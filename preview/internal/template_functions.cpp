/*
 * Builds the table of named functions the preview templates can call. Each entry declares its
 * parameter kinds, which the executor checks before the lambda runs. The two code-lookup functions
 * capture the given EM by reference, so it must outlive the returned map. Several functions turn
 * missing or empty input into "" instead of an error.
 */
#include "template_functions.h"

#include "code_table.h"
#include "formats.h"

#include <cmath>
#include <cstdio>

namespace preview::internal {
namespace {

using P = Function::Param;
using VT = Value::Type;

// The result is never variadic, so each function needs exactly as many arguments as it has params.
Function Fn(std::vector<P> params, std::function<std::string(std::vector<Value>&, Value&)> call) {
  Function f;
  f.params = std::move(params);
  f.call = std::move(call);
  return f;
}

// A whole number, rounded half to even, in decimal.
std::string RoundedDigits(double x) {
  // The buffer fits any double printed with %.0f. nearbyint follows the current rounding mode,
  // which by default rounds half to even, so 2.5 gives "2" and 3.5 gives "4". Small negatives such
  // as -0.4 print as "-0", which is mapped to "0".
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(x));
  std::string s = buf;
  return s == "-0" ? "0" : s;
}

}  // namespace

FunctionMap PreviewFunctions(const EM& enums) {
  FunctionMap m;
  m["incr"] = Fn({P::Int}, [](std::vector<Value>& a, Value& r) {
    r = Value::Int(a[0].i + 1);
    return std::string();
  });
  m["exist"] = Fn({P::Any}, [](std::vector<Value>& a, Value& r) {
    const Value& v = a[0];
    // None counts as absent, as do empty text and an empty list. Any other type is an error, not a
    // guess.
    if (v.type == VT::None) r = Value::Bool(false);
    else if (v.type == VT::Text) r = Value::Bool(!v.s.empty());
    else if (v.type == VT::List) r = Value::Bool(v.list_size() > 0);
    else return "cannot tell whether a " + TypeName(v) + " exists";
    return std::string();
  });
  // a[0] names the table and a[1] is the value to look up. With a non-Text table name, the result
  // is "" and no lookup runs.
  auto lookup = [&enums](bool with_code) {
    return [&enums, with_code](std::vector<Value>& a, Value& r) {
      if (a[0].type != VT::Text) {
        r = Value::Text("");
        return std::string();
      }
      CodeResult c = LookupCode(enums, a[0].s, a[1]);
      if (!c.error.empty()) return c.error;
      switch (c.status) {
        case CodeLookup::NoTable:
          r = Value::Text(PrintText(a[1]));
          break;
        case CodeLookup::NotFound:
          r = Value::Text("");
          break;
        case CodeLookup::Found:
          if (!with_code) r = Value::Text(c.description);
          else r = Value::Text((c.integer_table ? c.code : PrintText(a[1])) + "-" + c.description);
          break;
      }
      return std::string();
    };
  };
  m["getEnum"] = Fn({P::Any, P::Any}, lookup(false));
  m["getEnumWithVal"] = Fn({P::Any, P::Any}, lookup(true));
  m["comp"] = Fn({P::Any, P::Any}, [](std::vector<Value>& a, Value& r) {
    // Gives "checked" only when both arguments are Text and equal. Every other case gives "".
    bool same = a[0].type == VT::Text && a[1].type == VT::Text && a[0].s == a[1].s;
    r = Value::Text(same ? "checked" : "");
    return std::string();
  });
  m["printDecimal"] = Fn({P::Any}, [](std::vector<Value>& a, Value& r) {
    if (!a[0].is_number()) return "cannot print a " + TypeName(a[0]) + " with one decimal";
    double x = a[0].type == VT::Int ? static_cast<double>(a[0].i) : a[0].f;
    // Zero prints as "", and any other number as one decimal followed by a newline.
    r = Value::Text(x == 0 ? "" : FormatFixed(x, 1) + "\n");
    return std::string();
  });
  m["printNumber"] = Fn({P::Any}, [](std::vector<Value>& a, Value& r) {
    const Value& v = a[0];
    switch (v.type) {
      case VT::None: r = Value::Text(""); break;
      // Floats are rounded half to even before printing. Zero prints as "", and Text goes through
      // ChangeDateFormat.
      case VT::Float: r = Value::Text(v.f == 0 ? "" : RoundedDigits(v.f) + "\n"); break;
      case VT::Int: r = Value::Text(v.i == 0 ? "" : std::to_string(v.i) + "\n"); break;
      case VT::Text: r = Value::Text(ChangeDateFormat(v.s)); break;
      default: return "cannot print a " + TypeName(v) + " as a number";
    }
    return std::string();
  });
  m["printAmount"] = Fn({P::Any}, [](std::vector<Value>& a, Value& r) {
    const Value& v = a[0];
    switch (v.type) {
      case VT::Text: r = Value::Text(ChangeDateFormat(v.s)); break;
      case VT::Float: r = Value::Text(FormatMoneyFloat64(v.f, 0)); break;
      case VT::Int: r = Value::Text(FormatMoneyInt(v.i)); break;
      default: r = Value::Text(""); break;
    }
    return std::string();
  });
  m["printMaskedAadharNo"] = Fn({P::Any}, [](std::vector<Value>& a, Value& r) {
    const Value& v = a[0];
    if (v.type != VT::Text || v.s.empty()) {
      r = Value::Text("");
      return std::string();
    }
    if (v.s.size() < 12) return "the Aadhaar number " + v.s + " is shorter than 12 characters";
    // Keeps the first character and characters 8 to 11. For example, "123456789012" becomes "1xxx
    // xxxx 9012", and anything past 12 characters is dropped.
    r = Value::Text(v.s.substr(0, 1) + "xxx xxxx " + v.s.substr(8, 4));
    return std::string();
  });
  // Ignores its argument and always gives "".
  m["printDateOfFiling"] = Fn({P::Any}, [](std::vector<Value>&, Value& r) {
    r = Value::Text("");
    return std::string();
  });
  return m;
}

}  // namespace preview::internal
