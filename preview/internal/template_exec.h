#pragma once
// Runs a parsed template on a value. Every printed value is HTML-escaped; the
// template's own text is copied as it is.
#include "template_tree.h"
#include "template_value.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace preview::internal {

struct Function {
  // What each argument must be: Any takes every value; Int takes integers
  // (and whole numeric literals); Float numbers (and numeric literals); Text texts.
  enum class Param { Any, Int, Float, Text };
  std::vector<Param> params;
  bool variadic = false;  // the last parameter repeats
  // Returns an error text, or "" with the result set.
  std::function<std::string(std::vector<Value>& args, Value& result)> call;
};

using FunctionMap = std::map<std::string, Function, std::less<>>;

std::set<std::string, std::less<>> FunctionNames(const FunctionMap& functions);

// Runs the definition `name` with dot as its data, appending to out. Returns
// an error text, or "" on success.
std::string ExecuteTemplate(const TemplateSet& set, std::string_view name, const Value& dot,
                            const FunctionMap& functions, std::string& out);

// printf of the template language for the verbs %v %s %d %f %e %g %t %q %x %%.
std::string Sprintf(std::string_view format, const std::vector<Value>& args);

}  // namespace preview::internal
