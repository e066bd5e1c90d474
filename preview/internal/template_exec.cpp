/*
 * Runs a parsed template tree against a data value and appends the output to a caller's string.
 * ExecuteTemplate finds the named definition and hands it to an Exec, whose WalkNode dispatches on
 * each node kind. Actions go through EvalPipeline, which feeds each command's result into the
 * next, while EvalCommand, Call and Field resolve fields, variables and functions. Inside Exec,
 * errors are thrown as ExecError and turned back into text only at ExecuteTemplate. Exec keeps a
 * variable stack that each block cuts back to its entry size, a per-record-type member index
 * cache, and a template nesting counter.
 */
#include "template_exec.h"

#include "formats.h"

#include <cstdio>
#include <exception>
#include <unordered_map>

namespace preview::internal {
namespace {

// Thrown by Fail with the full "template: line N: ..." message. It is not a std::exception, so
// ExecuteTemplate's two catch clauses can tell template errors apart from other failures.
struct ExecError {
  std::string message;
};

// One execution run. It holds references to the template set, the functions and the output string,
// and all three must outlive it.
class Exec {
 public:
  Exec(const TemplateSet& set, const FunctionMap& functions, std::string& out)
      : set_(set), functions_(functions), out_(out) {}

  void Run(const NodeList& list, const Value& dot) {
    // Binding "$" to the starting data lets every nested scope reach the top-level value through
    // $.
    vars_.clear();
    vars_.emplace_back("$", dot);
    Walk(dot, list);
  }

 private:
  // Every error unwinds straight out to ExecuteTemplate. Text already appended to out_ stays
  // there.
  [[noreturn]] void Fail(int line, const std::string& msg) {
    throw ExecError{"template: line " + std::to_string(line) + ": " + msg};
  }

  void Walk(const Value& dot, const NodeList& list) {
    for (const auto& n : list) WalkNode(dot, *n);
  }

  void WalkNode(const Value& dot, const Node& n) {
    switch (n.kind) {
      case Node::Kind::Text:
        out_ += n.text;
        return;
      case Node::Kind::Action: {
        Value v = EvalPipeline(dot, *n.pipe);
        // Only actions without declarations print. {{$x := .A}} binds $x but writes nothing.
        if (n.pipe->decls.empty()) AppendHTMLEscaped(out_, PrintText(v));
        return;
      }
      case Node::Kind::If:
      case Node::Kind::With: {
        // Variables declared in the condition or the body are dropped after the block, so they
        // never leak into the following nodes.
        size_t mark = vars_.size();
        Value v = EvalPipeline(dot, *n.pipe);
        // With rebinds dot to the pipeline's value and If keeps it. The else branch always sees
        // the original dot.
        if (IsTrue(v)) Walk(n.kind == Node::Kind::With ? v : dot, n.list);
        else if (n.has_else) Walk(dot, n.else_list);
        vars_.resize(mark);
        return;
      }
      case Node::Kind::Range:
        WalkRange(dot, n);
        return;
      case Node::Kind::Template: {
        auto it = set_.defs.find(n.text);
        if (it == set_.defs.end()) Fail(n.line, "no such template \"" + n.text + "\"");
        // Caps nesting at 1000 template calls, so a template that calls itself fails instead of
        // exhausting the stack.
        if (++depth_ > 1000) Fail(n.line, "exceeded maximum template depth");
        // A call without a pipeline, {{template "x"}}, runs with a None dot.
        Value v = n.pipe ? EvalPipeline(dot, *n.pipe) : Value();
        std::vector<std::pair<std::string, Value>> saved;
        // The callee gets a fresh stack holding only its own $, so the caller's variables are
        // invisible to it. The swap back restores them.
        saved.swap(vars_);
        vars_.emplace_back("$", v);
        Walk(v, it->second);
        vars_.swap(saved);
        --depth_;
        return;
      }
    }
  }

  // With ":=", EvalPipeline has already pushed the declared names bound to the range operand. Each
  // iteration then overwrites them: the last slot gets the element and, with two names, the one
  // below it gets the index. With "=", the existing variables are set through SetVar instead.
  void WalkRange(const Value& dot, const Node& n) {
    size_t mark = vars_.size();
    const PipeNode& pipe = *n.pipe;
    Value v = EvalPipeline(dot, pipe);
    auto one = [&](const Value& index, const Value& elem) {
      if (!pipe.decls.empty()) {
        if (pipe.is_assign) SetVar(n.line, pipe.decls[0], pipe.decls.size() > 1 ? index : elem);
        else vars_[vars_.size() - 1].second = elem;
      }
      if (pipe.decls.size() > 1) {
        if (pipe.is_assign) SetVar(n.line, pipe.decls[1], elem);
        else vars_[vars_.size() - 2].second = index;
      }
      // Variables declared in the body are cut after each pass, so the declared slots stay on top
      // and the size-1 and size-2 offsets stay correct.
      size_t inner = vars_.size();
      Walk(elem, n.list);
      vars_.resize(inner);
    };
    size_t count = 0;
    switch (v.type) {
      case Value::Type::List:
        // Each element is handed over as a Record of the list's record type that points into the
        // list's own storage. The index is handed over as an Int.
        count = v.list_size();
        for (size_t i = 0; i < count; ++i)
          one(Value::Int(static_cast<std::int64_t>(i)), Value::Record(v.rtype, &(*v.list)[i]));
        break;
      case Value::Type::Int:
        // An Int n iterates 0..n-1 with index and element both equal to i. For example, range 3
        // yields 0, 1 and 2, and n <= 0 yields nothing.
        for (std::int64_t i = 0; i < v.i; ++i, ++count) one(Value::Int(i), Value::Int(i));
        break;
      // None iterates zero times, so a following else branch runs.
      case Value::Type::None:
        break;
      default:
        Fail(n.line, "range can't iterate over " + PrintText(v));
    }
    // Else runs only when nothing was iterated, for example with an empty list, Int 0 or None.
    if (count == 0 && n.has_else) Walk(dot, n.else_list);
    vars_.resize(mark);
  }

  // Searches from the top, so "=" updates the innermost binding of that name. A name never
  // declared with ":=" is an error.
  void SetVar(int line, const std::string& name, const Value& v) {
    for (size_t i = vars_.size(); i-- > 0;) {
      if (vars_[i].first == name) {
        vars_[i].second = v;
        return;
      }
    }
    Fail(line, "undefined variable: " + name);
  }

  // Returns a reference into vars_, which stays valid only until vars_ grows or shrinks. Callers
  // copy it at once.
  const Value& GetVar(int line, const std::string& name) {
    for (size_t i = vars_.size(); i-- > 0;)
      if (vars_[i].first == name) return vars_[i].second;
    Fail(line, "undefined variable: " + name);
  }

  // Each command receives the previous command's result as its final argument. For example, .X |
  // printf "%d" calls printf with ("%d", .X), and the first command has no final argument. ":="
  // pushes new, shadowing entries that the enclosing block pops later, while "=" overwrites
  // existing ones.
  Value EvalPipeline(const Value& dot, const PipeNode& pipe) {
    Value v;
    bool has_final = false;
    for (const auto& cmd : pipe.cmds) {
      v = EvalCommand(dot, cmd, v, has_final);
      has_final = true;
    }
    for (const auto& d : pipe.decls) {
      if (pipe.is_assign) SetVar(pipe.line, d, v);
      else vars_.emplace_back(d, v);
    }
    return v;
  }

  void NotAFunction(const CommandNode& cmd, bool has_final, const std::string& what) {
    // Non-function commands accept neither extra words nor a piped value. For example, {{.A | .B}}
    // fails because .B would receive .A.
    if (cmd.args.size() > 1 || has_final) Fail(cmd.line, "can't give argument to non-function " + what);
  }

  Value EvalCommand(const Value& dot, const CommandNode& cmd, const Value& final, bool has_final) {
    const ArgNode& first = cmd.args[0];
    switch (first.kind) {
      case ArgNode::Kind::Field:
        NotAFunction(cmd, has_final, "." + first.fields[0]);
        return Fields(first.line, dot, first.fields);
      case ArgNode::Kind::Chain: {
        NotAFunction(cmd, has_final, first.text);
        // A parenthesised pipeline followed by field names, as in (...).Name. The pipeline is
        // evaluated first and the fields are read from its result.
        return Fields(first.line, EvalPipeline(dot, *first.pipe), first.fields);
      }
      case ArgNode::Kind::Variable:
        NotAFunction(cmd, has_final, first.name);
        return Fields(first.line, GetVar(first.line, first.name), first.fields);
      case ArgNode::Kind::Function:
        // Arguments start after the function name at index 1, and the piped value, if any, comes
        // last.
        return Call(dot, first.name, cmd.line, cmd.args, 1, &final, has_final);
      case ArgNode::Kind::Pipe:
        NotAFunction(cmd, has_final, "(...)");
        return EvalPipeline(dot, *first.pipe);
      case ArgNode::Kind::Nil:
        Fail(first.line, "nil is not a command");
      case ArgNode::Kind::Dot:
        NotAFunction(cmd, has_final, ".");
        return dot;
      default:
        NotAFunction(cmd, has_final, first.text);
        return Literal(first);
    }
  }

  static Value Literal(const ArgNode& a) {
    switch (a.kind) {
      case ArgNode::Kind::String: return Value::Text(a.name);
      case ArgNode::Kind::Bool: return Value::Bool(a.boolean);
      case ArgNode::Kind::Number: {
        Value v = a.is_int ? Value::Int(a.int_value) : Value::Float(a.float_value);
        // Marking numbers as literals lets Check widen an integer literal such as 1 to 1.0 for a
        // Float parameter. An Int computed at run time is rejected instead.
        v.literal = true;
        return v;
      }
      default: return Value();
    }
  }

  // Builds the name-to-position map once per record type and caches it in index_. The string_view
  // keys point into the type's member names, so each RecordType must outlive the Exec.
  const std::unordered_map<std::string_view, int>& IndexOf(const RecordType* t) {
    auto it = index_.find(t);
    if (it != index_.end()) return it->second;
    auto& idx = index_[t];
    for (size_t i = 0; i < t->members.size(); ++i) idx.emplace(t->members[i].name, static_cast<int>(i));
    return idx;
  }

  Value Field(int line, const Value& recv, const std::string& name) {
    if (recv.type == Value::Type::None) Fail(line, "nil pointer evaluating interface {}." + name);
    if (recv.type != Value::Type::Record || !recv.rtype)
      Fail(line, "can't evaluate field " + name + " in type " + TypeName(recv));
    const auto& idx = IndexOf(recv.rtype);
    auto it = idx.find(name);
    if (it == idx.end()) Fail(line, "can't evaluate field " + name + " in type " + TypeName(recv));
    const Member& m = recv.rtype->members[it->second];
    // A record value with no data, where rec is null, yields zero values: 0, "", an empty nested
    // record or a null list. So .A.B on absent data gives empty output instead of an error. Number
    // members always come back as Float.
    const Slot* slot = recv.rec ? &recv.rec->slots[it->second] : nullptr;
    switch (m.kind) {
      case Kind::Number: return Value::Float(slot ? slot->number : 0);
      case Kind::Text: return Value::Text(slot ? slot->text : std::string());
      case Kind::Record: return Value::Record(m.type, slot ? slot->record.get() : nullptr);
      case Kind::List: return Value::List(m.type, slot ? &slot->list : nullptr);
    }
    return Value();
  }

  Value Fields(int line, Value v, const std::vector<std::string>& names) {
    // Applies the names left to right. With no names, the value is returned unchanged, as for a
    // plain $x.
    for (const auto& n : names) v = Field(line, v, n);
    return v;
  }

  // The value of an argument node (not a literal).
  Value EvalArg(const Value& dot, const ArgNode& a) {
    switch (a.kind) {
      case ArgNode::Kind::Field: return Fields(a.line, dot, a.fields);
      case ArgNode::Kind::Variable: return Fields(a.line, GetVar(a.line, a.name), a.fields);
      case ArgNode::Kind::Chain: return Fields(a.line, EvalPipeline(dot, *a.pipe), a.fields);
      case ArgNode::Kind::Pipe: return EvalPipeline(dot, *a.pipe);
      case ArgNode::Kind::Dot: return dot;
      case ArgNode::Kind::Function:
        // A function used as an argument, not as a command, is called with no arguments and no
        // piped value.
        return Call(dot, a.name, a.line, {}, 0, nullptr, false);
      default: return Literal(a);
    }
  }

  static const char* ParamName(Function::Param p) {
    switch (p) {
      case Function::Param::Int: return "int";
      case Function::Param::Float: return "float64";
      case Function::Param::Text: return "string";
      default: return "interface {}";
    }
  }

  // Returns the value, converted where allowed, or fails. A None argument gets its own "invalid
  // value" message.
  Value Check(int line, const std::string& fn, Value v, Function::Param p) {
    using P = Function::Param;
    switch (p) {
      case P::Any: return v;
      case P::Int:
        if (v.type == Value::Type::Int) return v;
        break;
      case P::Float:
        if (v.type == Value::Type::Float) return v;
        if (v.type == Value::Type::Int && v.literal) return Value::Float(static_cast<double>(v.i));
        break;
      case P::Text:
        if (v.type == Value::Type::Text) return v;
        break;
    }
    if (v.type == Value::Type::None) Fail(line, "error calling " + fn + ": invalid value; expected " + ParamName(p));
    Fail(line, "wrong type for value; expected " + std::string(ParamName(p)) + "; got " + TypeName(v));
  }

  Value Call(const Value& dot, const std::string& name, int line, const std::vector<ArgNode>& nodes, size_t from,
             const Value* final, bool has_final) {
    // given counts the words after the function name plus the piped value. For example, "and .A
    // .B" with a final value gives 3.
    size_t given = nodes.size() - from + (has_final ? 1 : 0);
    // Short-circuits: for "and", the first false argument is returned and the rest are never
    // evaluated. For "or", the first true one is returned. Otherwise the last value, or the piped
    // value if there is one, is the result.
    if (name == "and" || name == "or") {
      if (given < 1) Fail(line, "wrong number of args for " + name + ": want at least 1 got 0");
      Value v;
      for (size_t i = from; i < nodes.size(); ++i) {
        v = EvalArg(dot, nodes[i]);
        if (IsTrue(v) != (name == "and")) return v;
      }
      if (has_final) v = *final;
      return v;
    }
    std::vector<Value> args;
    args.reserve(given);
    for (size_t i = from; i < nodes.size(); ++i) args.push_back(EvalArg(dot, nodes[i]));
    if (has_final) args.push_back(*final);
    if (name == "not") {
      if (args.size() != 1) Fail(line, "wrong number of args for not: want 1 got " + std::to_string(args.size()));
      return Value::Bool(!IsTrue(args[0]));
    }
    if (name == "eq" || name == "ne") {
      if (name == "ne" && args.size() != 2)
        Fail(line, "wrong number of args for ne: want 2 got " + std::to_string(args.size()));
      if (args.size() < 2) Fail(line, "error calling eq: missing argument for comparison");
      bool equal = false;
      // eq is true if args[0] equals any later argument. For example, eq 1 2 1 is true.
      for (size_t i = 1; i < args.size() && !equal; ++i) equal = Equal(line, name, args[0], args[i]);
      return Value::Bool(name == "eq" ? equal : !equal);
    }
    if (name == "printf") {
      if (args.empty()) Fail(line, "wrong number of args for printf: want at least 1 got 0");
      // The format must be Text. The remaining arguments, the piped value included, fill the
      // verbs.
      Value f = Check(line, name, args[0], Function::Param::Text);
      return Value::Text(Sprintf(f.s, std::vector<Value>(args.begin() + 1, args.end())));
    }
    auto it = functions_.find(name);
    if (it == functions_.end()) Fail(line, "function \"" + name + "\" not defined");
    const Function& fn = it->second;
    size_t want = fn.params.size();
    // For a variadic function, the repeated last parameter may appear zero times. Params {Text,
    // Any} therefore accept one or more arguments, while a non-variadic function needs the exact
    // count.
    if (fn.variadic ? args.size() + 1 < want : args.size() != want)
      Fail(line, "wrong number of args for " + name + ": want " + (fn.variadic ? "at least " : "") +
                     std::to_string(fn.variadic ? want - 1 : want) + " got " + std::to_string(args.size()));
    for (size_t i = 0; i < args.size(); ++i) {
      // Arguments past the declared list are checked against the last parameter kind.
      Function::Param p = i < want ? fn.params[i] : fn.params.back();
      args[i] = Check(line, name, std::move(args[i]), p);
    }
    Value result;
    std::string err;
    // A function can report failure either by returning text or by throwing std::exception. Both
    // become "error calling name: ...".
    try {
      err = fn.call(args, result);
    } catch (const std::exception& e) {
      err = e.what();
    }
    if (!err.empty()) Fail(line, "error calling " + name + ": " + err);
    return result;
  }

  bool Equal(int line, const std::string& fn, const Value& a, const Value& b) {
    using VT = Value::Type;
    // None equals only None. Two values of different types fail instead of comparing unequal, so
    // eq 1 1.5 is an error.
    if (a.type == VT::None || b.type == VT::None) return a.type == b.type;
    if (a.type != b.type) Fail(line, "error calling " + fn + ": incompatible types for comparison");
    switch (a.type) {
      case VT::Bool: return a.b == b.b;
      case VT::Int: return a.i == b.i;
      case VT::Float: return a.f == b.f;
      case VT::Text: return a.s == b.s;
      default: Fail(line, "error calling " + fn + ": non-comparable type " + TypeName(a));
    }
  }

  const TemplateSet& set_;
  const FunctionMap& functions_;
  std::string& out_;
  // The variable stack, innermost last. Blocks record its size on entry and truncate back to it.
  std::vector<std::pair<std::string, Value>> vars_;
  // Member-name indexes cached per record type by IndexOf.
  std::unordered_map<const RecordType*, std::unordered_map<std::string_view, int>> index_;
  // Current number of nested template calls, checked against 1000.
  int depth_ = 0;
};

std::string BadVerb(char verb, const Value& v) {
  // The marker printed in place of a value that does not fit the verb, in the form
  // %!verb(type=value). A None value prints as %!verb(<nil>).
  if (v.type == Value::Type::None) return std::string("%!") + verb + "(<nil>)";
  return std::string("%!") + verb + "(" + TypeName(v) + "=" + PrintText(v) + ")";
}

std::string Pad(std::string s, int width, bool left, bool zero) {
  // Width counts bytes, and a text already this wide is returned untouched. Left alignment wins
  // over zero fill.
  if (width <= 0 || static_cast<int>(s.size()) >= width) return s;
  size_t n = static_cast<size_t>(width) - s.size();
  if (left) return s + std::string(n, ' ');
  if (zero) {
    // Zero fill goes after a leading sign. For example, Pad("-5", 4, false, true) gives "-005".
    size_t sign = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    return s.substr(0, sign) + std::string(n, '0') + s.substr(sign);
  }
  return std::string(n, ' ') + s;
}

}  // namespace

std::set<std::string, std::less<>> FunctionNames(const FunctionMap& functions) {
  std::set<std::string, std::less<>> names;
  // Collects the map's keys into an ordered set.
  for (const auto& [n, f] : functions) names.insert(n);
  return names;
}

std::string Sprintf(std::string_view format, const std::vector<Value>& args) {
  std::string out;
  size_t arg = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%') {
      out.push_back(c);
      continue;
    }
    // A "%" at the very end emits %!(NOVERB) and ends formatting.
    if (++i >= format.size()) {
      out += "%!(NOVERB)";
      break;
    }
    bool left = false, plus = false, zero = false, space = false;
    for (; i < format.size(); ++i) {
      char f = format[i];
      if (f == '-') left = true;
      else if (f == '+') plus = true;
      else if (f == '0') zero = true;
      else if (f == ' ') space = true;
      else if (f == '#') continue;
      else break;
    }
    int width = 0, prec = -1;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') width = width * 10 + (format[i++] - '0');
    // A "." with no digits after it means precision 0. Without a "." at all, prec stays -1,
    // meaning unset.
    if (i < format.size() && format[i] == '.') {
      prec = 0;
      ++i;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') prec = prec * 10 + (format[i++] - '0');
    }
    if (i >= format.size()) {
      out += "%!(NOVERB)";
      break;
    }
    char verb = format[i];
    // "%%" prints one percent sign and uses no argument.
    if (verb == '%') {
      out.push_back('%');
      continue;
    }
    // Each verb beyond the supplied arguments prints %!verb(MISSING) and formatting goes on.
    if (arg >= args.size()) {
      out += std::string("%!") + verb + "(MISSING)";
      continue;
    }
    const Value& v = args[arg++];
    std::string s;
    // Adds "+" or " " only to non-negative results, and "+" wins over " ". For example, %+d with 5
    // gives "+5".
    auto sign = [&](std::string t) {
      if (!t.empty() && t[0] != '-') {
        if (plus) t = "+" + t;
        else if (space) t = " " + t;
      }
      return t;
    };
    switch (verb) {
      case 'v':
        s = v.type == Value::Type::None ? "<nil>" : sign(PrintText(v));
        break;
      case 's':
        s = v.type == Value::Type::Text ? v.s : BadVerb(verb, v);
        // Precision truncates the text in bytes. For example, %.2s with "hello" gives "he".
        if (v.type == Value::Type::Text && prec >= 0 && static_cast<size_t>(prec) < s.size()) s.resize(prec);
        break;
      case 'q':
        s = v.type == Value::Type::Text ? "\"" + v.s + "\"" : BadVerb(verb, v);
        break;
      case 't':
        s = v.type == Value::Type::Bool ? (v.b ? "true" : "false") : BadVerb(verb, v);
        break;
      case 'd':
        s = v.type == Value::Type::Int ? sign(std::to_string(v.i)) : BadVerb(verb, v);
        break;
      case 'x': {
        char buf[64];
        if (v.type == Value::Type::Int) {
          // A negative number prints a minus sign and its magnitude, so -255 gives "-ff". Text
          // prints each byte as two lowercase hex digits.
          std::snprintf(buf, sizeof buf, v.i < 0 ? "-%llx" : "%llx",
                        static_cast<unsigned long long>(v.i < 0 ? -v.i : v.i));
          s = buf;
        } else if (v.type == Value::Type::Text) {
          for (unsigned char ch : v.s) {
            std::snprintf(buf, sizeof buf, "%02x", ch);
            s += buf;
          }
        } else {
          s = BadVerb(verb, v);
        }
        break;
      }
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': {
        if (v.type != Value::Type::Float) {
          s = BadVerb(verb, v);
          break;
        }
        // %g with no precision goes through FormatFloat. Every other float verb builds
        // "%.*f"-style formats for snprintf with default precision 6, mapping F to f. For example,
        // %.2f with 3.14159 gives "3.14".
        if ((verb == 'g' || verb == 'G') && prec < 0) {
          s = sign(FormatFloat(v.f));
          break;
        }
        char fmt[8] = {'%', '.', '*', verb == 'F' ? 'f' : verb, 0};
        char buf[512];
        std::snprintf(buf, sizeof buf, fmt, prec < 0 ? 6 : prec, v.f);
        s = sign(buf);
        break;
      }
      default:
        s = BadVerb(verb, v);
    }
    // Zero fill is ignored for %s and %v, which are always padded with spaces.
    out += Pad(s, width, left, zero && verb != 's' && verb != 'v');
  }
  // Arguments left unused are listed after the output as %!(EXTRA type=value, ...).
  if (arg < args.size()) {
    out += "%!(EXTRA ";
    for (size_t k = arg; k < args.size(); ++k) {
      if (k > arg) out += ", ";
      out += TypeName(args[k]) + "=" + PrintText(args[k]);
    }
    out += ")";
  }
  return out;
}

std::string ExecuteTemplate(const TemplateSet& set, std::string_view name, const Value& dot,
                            const FunctionMap& functions, std::string& out) {
  auto it = set.defs.find(name);
  // On failure, out may already hold part of the output, since text is appended as it is produced.
  if (it == set.defs.end()) return "template: no template \"" + std::string(name) + "\" defined";
  Exec e(set, functions, out);
  try {
    e.Run(it->second, dot);
  } catch (const ExecError& err) {
    return err.message;
  } catch (const std::exception& err) {
    // Other std::exception failures, for example from allocation, are reported with only the
    // "template: " prefix.
    return std::string("template: ") + err.what();
  }
  return "";
}

}  // namespace preview::internal
