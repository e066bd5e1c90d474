// Parser of the template language: a recursive descent over the lexer's
// tokens that checks variables and function names as it goes.
#include "template_lexer.h"
#include "template_tree.h"

#include <charconv>
#include <cstdlib>

namespace preview::internal {
namespace {

using T = Token::Type;

// Carries the full message out of Fail through every level of the descent; ParseTemplate catches
// it and returns the message as the error text.
struct ParseError {
  std::string message;
};

// Walks toks_ with the cursor pos_ and keeps the variable names in scope in vars_, innermost last;
// vars_ is reset to {"$"} for each definition and top-level item, and trimmed back when a control
// block ends.
class Parser {
 public:
  Parser(std::vector<Token> tokens, const std::set<std::string, std::less<>>& functions)
      : toks_(std::move(tokens)), functions_(functions) {}

  void Run(TemplateSet& out) {
    while (Peek().type != T::Eof) {
      // PeekKeyword(1, ...) looks past the {{ at pos_ and any spaces, so only a define action is
      // taken here; the next two calls consume the {{ and the keyword.
      if (Peek().type == T::LeftDelim && PeekKeyword(1, "define")) {
        Next();
        NextNonSpace();  // define
        ParseDefine(out);
        continue;
      }
      // Text and actions outside a definition are checked but never run.
      vars_ = {"$"};
      NodeList ignored;
      std::string stop = ParseItem(ignored);
      // A stop word at top level has no block to close, so a stray {{end}} or {{else}} fails here.
      if (!stop.empty()) Fail("unexpected {{" + stop + "}}");
    }
  }

 private:
  const Token& Peek() const { return toks_[pos_]; }
  // Never moves past the last token, which Lex makes Eof, so reading at the end keeps returning
  // Eof instead of running off the vector.
  const Token& Next() { return toks_[pos_ < toks_.size() - 1 ? pos_++ : pos_]; }
  void SkipSpace() {
    while (Peek().type == T::Space) ++pos_;
  }
  const Token& PeekNonSpace() {
    SkipSpace();
    return Peek();
  }
  const Token& NextNonSpace() {
    SkipSpace();
    return Next();
  }
  bool PeekKeyword(size_t ahead, std::string_view word) const {
    size_t p = pos_ + ahead;
    while (p < toks_.size() && toks_[p].type == T::Space) ++p;
    return p < toks_.size() && toks_[p].type == T::Keyword && toks_[p].value == word;
  }

  [[noreturn]] void Fail(const std::string& msg) {
    throw ParseError{"template: line " + std::to_string(Peek().line) + ": " + msg};
  }

  void ExpectRightDelim(const std::string& context) {
    const Token& t = NextNonSpace();
    if (t.type != T::RightDelim) Fail("unexpected \"" + t.value + "\" in " + context);
  }

  // Entered with pos_ just after the define keyword, so the quoted name comes next; a second
  // definition of the same name replaces the first in out.defs.
  void ParseDefine(TemplateSet& out) {
    const Token& name = NextNonSpace();
    if (name.type != T::String) Fail("name of defined template must be a quoted string");
    std::string def = name.value;
    ExpectRightDelim("define clause");
    vars_ = {"$"};
    NodeList list;
    std::string stop = ParseList(list);
    if (stop != "end") Fail("unexpected {{" + stop + "}} in define clause");
    out.defs[def] = std::move(list);
  }

  // Parses items until {{end}} or {{else}}; returns which ended the list ("" at the end of the file).
  std::string ParseList(NodeList& list) {
    // Eof inside a block always fails, so only "end" or "else" comes back from here.
    while (true) {
      if (Peek().type == T::Eof) Fail("unexpected EOF");
      std::string stop = ParseItem(list);
      if (!stop.empty()) return stop;
    }
  }

  // One text or action; returns "end" or "else" for those actions.
  std::string ParseItem(NodeList& list) {
    const Token& t = Next();
    if (t.type == T::Text) {
      auto n = std::make_unique<Node>();
      n->kind = Node::Kind::Text;
      n->line = t.line;
      n->text = t.value;
      list.push_back(std::move(n));
      return "";
    }
    if (t.type != T::LeftDelim) Fail("unexpected \"" + t.value + "\"");
    const Token& k = PeekNonSpace();
    if (k.type == T::Keyword) {
      std::string word = k.value;
      Next();
      if (word == "end") {
        ExpectRightDelim("end");
        return "end";
      }
      if (word == "else") {
        // "else if" and "else with" keep their keyword for the caller.
        if (PeekKeyword(0, "if") || PeekKeyword(0, "with")) return "else";
        ExpectRightDelim("else");
        return "else";
      }
      if (word == "if") return Control(list, Node::Kind::If);
      if (word == "range") return Control(list, Node::Kind::Range);
      if (word == "with") return Control(list, Node::Kind::With);
      if (word == "template") return TemplateCall(list);
      // Any other keyword, such as define inside a definition, fails.
      Fail("unexpected <" + word + "> in command");
    }
    auto n = std::make_unique<Node>();
    n->kind = Node::Kind::Action;
    n->line = k.line;
    n->pipe = Pipeline("command", T::RightDelim);
    list.push_back(std::move(n));
    return "";
  }

  // The called name is not checked against the definitions here; without an argument, pipe stays
  // null and the }} is consumed directly.
  std::string TemplateCall(NodeList& list) {
    const Token& name = NextNonSpace();
    if (name.type != T::String) Fail("template name must be a quoted string");
    auto n = std::make_unique<Node>();
    n->kind = Node::Kind::Template;
    n->line = name.line;
    n->text = name.value;
    if (PeekNonSpace().type != T::RightDelim) n->pipe = Pipeline("template clause", T::RightDelim);
    else Next();
    list.push_back(std::move(n));
    return "";
  }

  std::string Control(NodeList& list, Node::Kind kind) {
    // Names declared in the head pipeline or in the body are dropped at the end of the block by
    // resizing back to mark.
    size_t mark = vars_.size();
    const char* context = kind == Node::Kind::If ? "if" : kind == Node::Kind::Range ? "range" : "with";
    auto n = std::make_unique<Node>();
    n->kind = kind;
    n->line = Peek().line;
    n->pipe = Pipeline(context, T::RightDelim);
    std::string stop = ParseList(n->list);
    if (stop == "else") {
      n->has_else = true;
      // Example: {{if A}}x{{else if B}}y{{end}} becomes If(A) with list [x] and else_list [If(B)
      // with list [y]]; the nested Control consumes the single {{end}}.
      if ((kind == Node::Kind::If && PeekKeyword(0, "if")) || (kind == Node::Kind::With && PeekKeyword(0, "with"))) {
        // {{else if P}} is {{else}}{{if P}} sharing the outer {{end}}.
        NextNonSpace();
        Control(n->else_list, kind);
      } else {
        // Mismatched forms such as {{else with}} inside an if, or any else-if form inside a range,
        // fail.
        if (PeekKeyword(0, "if") || PeekKeyword(0, "with")) Fail(std::string("unexpected else in ") + context);
        stop = ParseList(n->else_list);
        if (stop != "end") Fail("expected end; found {{else}}");
      }
    }
    vars_.resize(mark);
    list.push_back(std::move(n));
    return "";
  }

  bool Known(const std::string& var) const {
    for (const auto& v : vars_)
      if (v == var) return true;
    return false;
  }

  std::unique_ptr<PipeNode> Pipeline(const std::string& context, T end) {
    auto pipe = std::make_unique<PipeNode>();
    pipe->line = Peek().line;
    // Declarations: $x := ..., $x = ..., and in range $i, $e := ...
    size_t save = pos_;
    while (PeekNonSpace().type == T::Variable) {
      std::string name = Next().value;
      const Token& after = PeekNonSpace();
      if (after.type == T::Declare || after.type == T::Assign) {
        pipe->is_assign = after.type == T::Assign;
        Next();
        pipe->decls.push_back(name);
        break;
      }
      // For {{range $i, $e := ...}} the first variable and its comma are taken once; a third name,
      // as in $a, $b, $c, fails as too many declarations.
      if (after.type == T::Comma && context == "range" && pipe->decls.empty()) {
        Next();
        pipe->decls.push_back(name);
        if (PeekNonSpace().type != T::Variable) Fail("range can only initialize variables");
        continue;
      }
      if (!pipe->decls.empty()) Fail("too many declarations in " + context);
      pos_ = save;
      break;
    }
    // = needs every target in scope already, while := names join vars_ only after the pipeline, so
    // {{$x := $x}} fails unless an outer $x exists.
    if (pipe->is_assign) {
      for (const auto& d : pipe->decls)
        if (!Known(d)) Fail("undefined variable \"" + d + "\"");
    }
    while (true) {
      const Token& t = PeekNonSpace();
      if (t.type == end) {
        Next();
        break;
      }
      switch (t.type) {
        case T::Bool: case T::Dot: case T::Field: case T::Identifier: case T::Number: case T::Nil:
        case T::String: case T::Variable: case T::LeftParen:
          pipe->cmds.push_back(Command(end));
          break;
        default:
          Fail("unexpected \"" + t.value + "\" in " + context);
      }
    }
    // {{if}} or {{}} reach the closer with no command and fail.
    if (pipe->cmds.empty()) Fail("missing value for " + context);
    // Stages after the first may not start with a literal, dot or nil; {{.A | "x"}} fails naming
    // stage 2, from i = 1.
    for (size_t i = 1; i < pipe->cmds.size(); ++i) {
      auto k = pipe->cmds[i].args[0].kind;
      if (k == ArgNode::Kind::Bool || k == ArgNode::Kind::Dot || k == ArgNode::Kind::Nil ||
          k == ArgNode::Kind::Number || k == ArgNode::Kind::String)
        Fail("non executable command in pipeline stage " + std::to_string(i + 1));
    }
    // Declared names become visible after the pipeline.
    if (!pipe->is_assign)
      for (const auto& d : pipe->decls) vars_.push_back(d);
    return pipe;
  }

  // Collects space-separated operands; a | ends the command and is consumed, while }} or ) ends it
  // unconsumed and must be the expected closer, so {{f )}} fails.
  CommandNode Command(T end) {
    CommandNode cmd;
    cmd.line = Peek().line;
    while (true) {
      SkipSpace();
      if (!cmd.args.empty() && Peek().type == T::Pipe) {
        Next();
        break;
      }
      if (!cmd.args.empty() && (Peek().type == T::RightDelim || Peek().type == T::RightParen)) {
        if (Peek().type != end) Fail("unexpected \"" + Peek().value + "\" in operand");
        break;
      }
      cmd.args.push_back(Operand());
      const Token& t = Peek();
      if (t.type == T::Space) continue;
      if (t.type == T::RightDelim || t.type == T::RightParen) {
        if (t.type != end) Fail("unexpected \"" + t.value + "\" in operand");
        break;
      }
      if (t.type == T::Pipe) {
        Next();
        break;
      }
      Fail("unexpected \"" + t.value + "\" in operand");
    }
    return cmd;
  }

  // A run of Field tokens right after a term extends it: a field or variable gets the names
  // appended, so .A.B holds {A, B}; a parenthesized pipeline becomes a Chain; other terms fail.
  ArgNode Operand() {
    ArgNode n = Term();
    if (Peek().type == T::Field) {
      std::vector<std::string> chain;
      while (Peek().type == T::Field) chain.push_back(Next().value);
      switch (n.kind) {
        case ArgNode::Kind::Field:
        case ArgNode::Kind::Variable:
          n.fields.insert(n.fields.end(), chain.begin(), chain.end());
          break;
        case ArgNode::Kind::Pipe:
          n.kind = ArgNode::Kind::Chain;
          n.fields = chain;
          break;
        default:
          Fail("unexpected . after term \"" + n.text + "\"");
      }
    }
    return n;
  }

  // Consumes exactly one token; identifiers must name a known function and variables must already
  // be in scope.
  ArgNode Term() {
    const Token& t = Next();
    ArgNode n;
    n.line = t.line;
    n.text = t.value;
    switch (t.type) {
      case T::Identifier:
        if (!functions_.count(t.value)) Fail("function \"" + t.value + "\" not defined");
        n.kind = ArgNode::Kind::Function;
        n.name = t.value;
        return n;
      case T::Dot:
        n.kind = ArgNode::Kind::Dot;
        return n;
      case T::Nil:
        n.kind = ArgNode::Kind::Nil;
        return n;
      case T::Variable:
        if (!Known(t.value)) Fail("undefined variable \"" + t.value + "\"");
        n.kind = ArgNode::Kind::Variable;
        n.name = t.value;
        return n;
      case T::Field:
        n.kind = ArgNode::Kind::Field;
        n.fields = {t.value};
        return n;
      case T::Bool:
        n.kind = ArgNode::Kind::Bool;
        n.boolean = t.value == "true";
        return n;
      case T::String:
        n.kind = ArgNode::Kind::String;
        n.name = t.value;
        return n;
      case T::Number:
        n.kind = ArgNode::Kind::Number;
        ParseNumber(t.value, n);
        return n;
      case T::LeftParen:
        n.kind = ArgNode::Kind::Pipe;
        n.pipe = Pipeline("parenthesized pipeline", T::RightParen);
        return n;
      default:
        Fail("unexpected \"" + t.value + "\" in operand");
    }
  }

  // Hex text stays off the float path even with an e or E digit: 0x1E has x at index 1 and parses
  // as the integer 30, and a sign moves the x to index 2.
  void ParseNumber(const std::string& text, ArgNode& n) {
    bool looks_float = text.find_first_of(".eE") != std::string::npos &&
                       !(text.size() > 2 && (text[1] == 'x' || text[1] == 'X' || text[2] == 'x' || text[2] == 'X'));
    if (!looks_float) {
      char* end = nullptr;
      errno = 0;
      // Base 0 accepts decimal, 0x hex and leading-0 octal, so 010 is 8; an out-of-range value
      // sets errno and falls through to strtod, so 99999999999999999999 becomes a float.
      long long v = std::strtoll(text.c_str(), &end, 0);
      if (end && *end == '\0' && errno == 0) {
        n.is_int = true;
        n.int_value = v;
        n.float_value = static_cast<double>(v);
        return;
      }
    }
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    // The whole text must be consumed; 1e3 gives 1000.0 with is_int left false.
    if (!end || *end != '\0' || text.empty()) Fail("bad number syntax: \"" + text + "\"");
    n.float_value = d;
  }

  std::vector<Token> toks_;
  size_t pos_ = 0;
  const std::set<std::string, std::less<>>& functions_;
  std::vector<std::string> vars_{"$"};
};

}  // namespace

std::string ParseTemplate(std::string_view text, const std::set<std::string, std::less<>>& functions,
                          TemplateSet& out) {
  std::string error;
  std::vector<Token> tokens = Lex(text, error);
  if (!error.empty()) return error;
  // The caller's set is copied and left unchanged; the built-in names go into the copy.
  std::set<std::string, std::less<>> known = functions;
  for (const char* b : {"and", "or", "not", "eq", "ne", "printf"}) known.insert(b);
  try {
    Parser p(std::move(tokens), known);
    p.Run(out);
  } catch (const ParseError& e) {
    return e.message;
  }
  return "";
}

}  // namespace preview::internal
