// qml_id_shadows: finds the names in our views that QML reads differently from how they look.
//
// In a QML file an id wins over a property of the same name read without a qualifier: in
//     Rectangle { id: box }  ...  Item { property var box: ...; visible: box.visible }
// the binding reads the Rectangle, not the Item's own `box`. The engine says nothing and the
// linter does not see it. This tool reads every .qml file under the folders it is given and
// prints each unqualified read of a name that is an id of the file and also a property, a
// function or a signal of the object the read's scope looks in: the object whose binding it
// is, or the file's root (the context object of every binding in the file). The properties
// of an object are those it declares or binds in the file, and those its type declares when
// that type is one of our own views (a file of the same name, or an inline component).
// Names a binding declares itself (var, let, const, parameters) are not reads of anything
// outside it. Exits 1 when it prints anything, 2 when a file cannot be read.
//
//   qml_id_shadows QML_DIR...
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Kind { Ident, Number, String, Punct, End };

struct Token {
    Kind kind;
    std::string text;
    int line;
    bool newlineBefore; // a line break lies between this token and the one before
};

bool identStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}
bool identPart(char c) {
    return identStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

// A slash starts a regular expression where a value may begin, and divides after a value.
bool regexMayFollow(const std::vector<Token>& out) {
    if (out.empty()) return true;
    const Token& last = out.back();
    if (last.kind == Kind::Ident)
        return last.text == "return" || last.text == "typeof" || last.text == "case" ||
               last.text == "in" || last.text == "of";
    if (last.kind != Kind::Punct) return false;
    return last.text != ")" && last.text != "]" && last.text != "}";
}

std::vector<Token> tokenize(const std::string& src) {
    static const char* const kLong[] = {"...", "=>", "?.", "===", "!==", "==", "!=", "<=", ">=",
                                        "&&",  "||", "??", "++",  "--",  "+=", "-=", "*=", "/="};
    std::vector<Token> out;
    int line = 1;
    bool newline = true;
    size_t i = 0;
    const size_t n = src.size();
    auto push = [&](Kind kind, std::string text, int at) {
        out.push_back({kind, std::move(text), at, newline});
        newline = false;
    };
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            newline = true;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(src[i] == '*' && src[i + 1] == '/')) {
                if (src[i] == '\n') ++line, newline = true;
                ++i;
            }
            i += 2;
        } else if (c == '"' || c == '\'' || c == '`') {
            const int at = line;
            size_t j = i + 1;
            while (j < n && src[j] != c) {
                if (src[j] == '\\')
                    ++j;
                else if (src[j] == '\n')
                    ++line;
                ++j;
            }
            push(Kind::String, src.substr(i, j + 1 - i), at);
            i = j + 1;
        } else if (c == '/' && regexMayFollow(out)) {
            size_t j = i + 1;
            bool inClass = false;
            while (j < n && src[j] != '\n' && (inClass || src[j] != '/')) {
                if (src[j] == '\\')
                    ++j;
                else if (src[j] == '[')
                    inClass = true;
                else if (src[j] == ']')
                    inClass = false;
                ++j;
            }
            ++j;
            while (j < n && identPart(src[j]))
                ++j;
            push(Kind::String, src.substr(i, j - i), line);
            i = j;
        } else if (identStart(c)) {
            size_t j = i;
            while (j < n && identPart(src[j]))
                ++j;
            push(Kind::Ident, src.substr(i, j - i), line);
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i;
            while (j < n && (identPart(src[j]) || src[j] == '.'))
                ++j;
            push(Kind::Number, src.substr(i, j - i), line);
            i = j;
        } else {
            std::string text(1, c);
            for (const char* op : kLong)
                if (src.compare(i, std::char_traits<char>::length(op), op) == 0) {
                    text = op;
                    break;
                }
            push(Kind::Punct, text, line);
            i += text.size();
        }
    }
    out.push_back({Kind::End, "", line, true});
    return out;
}

struct Read {
    std::string name;
    int line;
};

struct Object {
    std::string type;
    int line = 0;
    std::map<std::string, int> members; // name -> line it is declared or bound at
    // Bindings to plain strings or lists of them (what a .qmltypes file holds).
    std::map<std::string, std::vector<std::string>> literals;
    std::vector<Read> reads; // unqualified reads in its own bindings and functions
    std::vector<std::unique_ptr<Object>> children;
};

struct File {
    std::string path;
    std::unique_ptr<Object> root;
    std::map<std::string, int> ids;
    std::map<std::string, Object*> inlineComponents;
};

const std::set<std::string> kKeywords = {
    "var",      "let",   "const",     "function", "return",     "if",     "else",    "for",
    "while",    "do",    "new",       "typeof",   "instanceof", "in",     "of",      "true",
    "false",    "null",  "undefined", "this",     "switch",     "case",   "default", "break",
    "continue", "try",   "catch",     "finally",  "throw",      "delete", "void",    "yield",
    "async",    "await", "class",     "extends",  "super"};

bool isUpper(const std::string& s) {
    return !s.empty() && std::isupper(static_cast<unsigned char>(s[0]));
}

bool isOperatorEnd(const Token& t) {
    if (t.kind != Kind::Punct)
        return t.kind == Kind::Ident &&
               (t.text == "typeof" || t.text == "new" || t.text == "in" || t.text == "instanceof");
    return t.text != ")" && t.text != "]" && t.text != "}";
}

class Parser {
public:
    Parser(const std::vector<Token>& tokens, File& file) : t_(tokens), file_(file) {}

    void parseDocument() {
        // Imports and pragmas run to the end of their line.
        while (at().kind == Kind::Ident && (at().text == "import" || at().text == "pragma")) {
            const int line = at().line;
            while (at().kind != Kind::End && at().line == line)
                ++i_;
        }
        if (at().kind == Kind::Ident) file_.root = parseObject();
    }

private:
    const Token& at(size_t ahead = 0) const { return t_[std::min(i_ + ahead, t_.size() - 1)]; }
    bool is(const char* punct, size_t ahead = 0) const {
        return at(ahead).kind == Kind::Punct && at(ahead).text == punct;
    }
    bool isIdent(const char* word, size_t ahead = 0) const {
        return at(ahead).kind == Kind::Ident && at(ahead).text == word;
    }

    // Length of a dotted name at the cursor (a.b.c is 5 tokens), 0 when there is none.
    size_t dottedLength(size_t from = 0) const {
        if (at(from).kind != Kind::Ident) return 0;
        size_t len = 1;
        while (is(".", from + len) && at(from + len + 1).kind == Kind::Ident)
            len += 2;
        return len;
    }

    // At `Type {` or `Type on target {`.
    std::unique_ptr<Object> parseObject() {
        auto object = std::make_unique<Object>();
        object->line = at().line;
        const size_t len = dottedLength();
        for (size_t k = 0; k < len; ++k)
            object->type += at(k).text;
        i_ += len;
        if (isIdent("on")) i_ += 1 + dottedLength(1);
        if (!is("{")) return object;
        ++i_;
        parseMembers(*object);
        return object;
    }

    // The members of an object (or of a grouped property of it) up to its closing brace.
    void parseMembers(Object& object) {
        while (at().kind != Kind::End && !is("}")) {
            const size_t before = i_;
            parseMember(object);
            if (i_ == before) ++i_; // never stall on what this reader does not know
        }
        if (is("}")) ++i_;
    }

    void parseMember(Object& object) {
        if (is(";") || is(",")) {
            ++i_;
            return;
        }
        if (isIdent("id") && is(":", 1) && at(2).kind == Kind::Ident) {
            file_.ids.emplace(at(2).text, at(2).line);
            i_ += 3;
            return;
        }
        size_t k = 0;
        while (isIdent("readonly", k) || isIdent("required", k) || isIdent("default", k))
            ++k;
        if (isIdent("property", k) && at(k + 1).kind == Kind::Ident) {
            i_ += k + 1 + dottedLength(k + 1);
            if (is("<")) {
                while (at().kind != Kind::End && !is(">"))
                    ++i_;
                ++i_;
            }
            if (at().kind != Kind::Ident) return;
            object.members.emplace(at().text, at().line);
            ++i_;
            if (is(":")) {
                ++i_;
                parseValue(object, {});
            }
            return;
        }
        if (isIdent("signal") && at(1).kind == Kind::Ident) {
            object.members.emplace(at(1).text, at(1).line);
            i_ += 2;
            if (is("(")) skipBalanced();
            return;
        }
        if (isIdent("function") && at(1).kind == Kind::Ident) {
            object.members.emplace(at(1).text, at(1).line);
            const size_t start = i_;
            i_ += 2;
            skipBalanced(); // the parameters
            if (is(":")) i_ += 1 + dottedLength(1);
            if (is("{")) skipBalanced();
            collectReads(object, start, i_);
            return;
        }
        if (isIdent("enum") && at(1).kind == Kind::Ident) {
            i_ += 2;
            if (is("{")) skipBalanced();
            return;
        }
        if (isIdent("component") && at(1).kind == Kind::Ident && is(":", 2)) {
            const std::string name = at(1).text;
            i_ += 3;
            object.children.push_back(parseObject());
            file_.inlineComponents[name] = object.children.back().get();
            return;
        }
        const size_t len = dottedLength();
        if (len == 0) return;
        const bool ownName = !isUpper(at().text);
        if (is("{", len) || (isIdent("on", len) && !is(":", len + 1))) {
            if (!ownName || isIdent("on", len)) {
                object.children.push_back(parseObject());
            } else { // a grouped property: anchors { fill: parent }
                object.members.emplace(at().text, at().line);
                i_ += len + 1;
                parseMembers(object);
            }
            return;
        }
        if (!is(":", len)) return;
        if (ownName) object.members.emplace(at().text, at().line);
        const std::string name = at().text;
        i_ += len + 1;
        parseValue(object, len == 1 ? name : std::string());
    }

    // What follows a binding's colon: an object, a list of objects, or a script.
    void parseValue(Object& object, const std::string& name) {
        const size_t len = dottedLength();
        if (len > 0 && isUpper(at(len - 1).text) && (is("{", len) || isIdent("on", len))) {
            object.children.push_back(parseObject());
            return;
        }
        if (is("[") && dottedLength(1) > 0 && isUpper(at(1).text) && is("{", dottedLength(1) + 1)) {
            ++i_;
            while (at().kind != Kind::End && !is("]")) {
                if (is(","))
                    ++i_;
                else if (dottedLength() > 0)
                    object.children.push_back(parseObject());
                else
                    ++i_;
            }
            ++i_;
            return;
        }
        const size_t start = i_;
        skipScript();
        collectReads(object, start, i_);
        if (!name.empty()) keepLiterals(object, name, start, i_);
    }

    void keepLiterals(Object& object, const std::string& name, size_t from, size_t to) {
        std::vector<std::string> strings;
        for (size_t k = from; k < to; ++k) {
            if (t_[k].kind == Kind::String)
                strings.push_back(t_[k].text.substr(1, t_[k].text.size() - 2));
            else if (!(t_[k].kind == Kind::Punct &&
                       (t_[k].text == "[" || t_[k].text == "]" || t_[k].text == ",")))
                return;
        }
        object.literals[name] = std::move(strings);
    }

    void skipBalanced() {
        int depth = 0;
        do {
            if (is("(") || is("[") || is("{"))
                ++depth;
            else if (is(")") || is("]") || is("}"))
                --depth;
            ++i_;
        } while (depth > 0 && at().kind != Kind::End);
    }

    // A binding's script: a block, or an expression that ends where its line ends complete.
    void skipScript() {
        if (is("{")) {
            skipBalanced();
            return;
        }
        int depth = 0;
        while (at().kind != Kind::End) {
            if (depth == 0 && i_ > 0 && at().newlineBefore && !isOperatorEnd(t_[i_ - 1]) &&
                (at().kind == Kind::Ident || at().kind == Kind::String || is("}") || is(";")))
                return;
            if (depth == 0 && (is(";") || is("}"))) return;
            if (is("(") || is("[") || is("{"))
                ++depth;
            else if (is(")") || is("]") || is("}"))
                --depth;
            ++i_;
        }
    }

    // The reads of names that a script looks up in its scope, less the names it declares.
    void collectReads(Object& object, size_t from, size_t to) {
        std::set<std::string> locals;
        for (size_t k = from; k < to; ++k) {
            const Token& tok = t_[k];
            if (tok.kind == Kind::Ident &&
                (tok.text == "var" || tok.text == "let" || tok.text == "const") && k + 1 < to &&
                t_[k + 1].kind == Kind::Ident)
                locals.insert(t_[k + 1].text);
            if (tok.kind == Kind::Ident && tok.text == "function") {
                size_t p = k + 1;
                if (p < to && t_[p].kind == Kind::Ident) locals.insert(t_[p++].text);
                for (; p < to && !(t_[p].kind == Kind::Punct && t_[p].text == ")"); ++p)
                    if (t_[p].kind == Kind::Ident) locals.insert(t_[p].text);
            }
            if (tok.kind == Kind::Ident && tok.text == "catch" && k + 2 < to &&
                t_[k + 2].kind == Kind::Ident)
                locals.insert(t_[k + 2].text);
            if (tok.kind == Kind::Punct && tok.text == "=>" && k > from) {
                if (t_[k - 1].kind == Kind::Ident) {
                    locals.insert(t_[k - 1].text);
                } else if (t_[k - 1].text == ")") {
                    for (size_t p = k - 1; p > from && t_[p].text != "("; --p)
                        if (t_[p].kind == Kind::Ident) locals.insert(t_[p].text);
                }
            }
        }
        for (size_t k = from; k < to; ++k) {
            const Token& tok = t_[k];
            if (tok.kind != Kind::Ident || kKeywords.count(tok.text) || locals.count(tok.text))
                continue;
            const Token* before = k > from ? &t_[k - 1] : nullptr;
            if (before && before->kind == Kind::Punct &&
                (before->text == "." || before->text == "?."))
                continue;
            // A key of an object literal names no variable.
            const bool key = before && before->kind == Kind::Punct &&
                             (before->text == "{" || before->text == ",") && k + 1 < to &&
                             t_[k + 1].kind == Kind::Punct && t_[k + 1].text == ":";
            if (!key) object.reads.push_back({tok.text, tok.line});
        }
    }

    const std::vector<Token>& t_;
    File& file_;
    size_t i_ = 0;
};

std::map<std::string, File> g_files;                // our views, by path
std::map<std::string, std::vector<File*>> g_byType; // our views by type name (the file's stem)

// A type described by a .qmltypes file: its properties, methods and signals, and its base.
struct CppType {
    std::string prototype;
    std::set<std::string> members;
};
std::map<std::string, CppType> g_cppTypes;              // by C++ name
std::map<std::string, std::set<std::string>> g_exports; // QML element name -> C++ names

std::string literal(const Object& object, const std::string& name) {
    auto it = object.literals.find(name);
    return it == object.literals.end() || it->second.empty() ? std::string() : it->second.front();
}

void readTypes(const Object& module) {
    for (const auto& component : module.children) {
        if (component->type != "Component") continue;
        const std::string name = literal(*component, "name");
        if (name.empty()) continue;
        CppType& type = g_cppTypes[name];
        type.prototype = literal(*component, "prototype");
        for (const auto& member : component->children)
            if (member->type == "Property" || member->type == "Method" || member->type == "Signal")
                type.members.insert(literal(*member, "name"));
        if (auto exports = component->literals.find("exports");
            exports != component->literals.end())
            for (const std::string& e : exports->second) {
                // "QtQuick/Item 2.0": the element name between the module and the version.
                const size_t slash = e.find('/'), space = e.find(' ');
                if (slash != std::string::npos)
                    g_exports[e.substr(slash + 1,
                                       space == std::string::npos ? space : space - slash - 1)]
                        .insert(name);
            }
    }
}

void cppMembers(const std::string& name, std::set<std::string>& seen, std::set<std::string>& out) {
    if (name.empty() || !seen.insert("cpp#" + name).second) return;
    auto it = g_cppTypes.find(name);
    if (it == g_cppTypes.end()) return;
    out.insert(it->second.members.begin(), it->second.members.end());
    cppMembers(it->second.prototype, seen, out);
}

void typeMembers(const std::string& type, const File& where, std::set<std::string>& seen,
                 std::set<std::string>& out);

void objectMembers(const Object& object, const File& where, std::set<std::string>& seen,
                   std::set<std::string>& out) {
    for (const auto& [name, line] : object.members)
        out.insert(name);
    typeMembers(object.type, where, seen, out);
}

// The members a type declares, with those of the types it is built on: our own views (a file
// of that name or an inline component) and the types the .qmltypes files describe.
void typeMembers(const std::string& type, const File& where, std::set<std::string>& seen,
                 std::set<std::string>& out) {
    if (!seen.insert(where.path + "#" + type).second) return;
    if (auto inl = where.inlineComponents.find(type); inl != where.inlineComponents.end())
        objectMembers(*inl->second, where, seen, out);
    const size_t dot = type.rfind('.');
    const std::string stem = dot == std::string::npos ? type : type.substr(dot + 1);
    if (auto it = g_byType.find(stem); it != g_byType.end())
        for (const File* file : it->second)
            if (file->root) objectMembers(*file->root, *file, seen, out);
    if (auto it = g_exports.find(stem); it != g_exports.end())
        for (const std::string& cpp : it->second)
            cppMembers(cpp, seen, out);
}

int report(const File& file, const Object& object, const Object& root) {
    std::set<std::string> seen, own, ofRoot;
    objectMembers(object, file, seen, own);
    seen.clear();
    objectMembers(root, file, seen, ofRoot);
    int found = 0;
    for (const Read& read : object.reads) {
        auto id = file.ids.find(read.name);
        if (id == file.ids.end()) continue;
        const Object* holder = own.count(read.name)      ? &object
                               : ofRoot.count(read.name) ? &root
                                                         : nullptr;
        if (!holder) continue;
        std::cout << file.path << ":" << read.line << ": `" << read.name
                  << "` reads the id of line " << id->second << ", not the property of the "
                  << holder->type << " of line " << holder->line << "\n";
        ++found;
    }
    for (const auto& child : object.children)
        found += report(file, *child, root);
    return found;
}

// Parses every file under `dir` whose name ends in `extension`.
bool readAll(const std::string& dir, const std::string& extension,
             const std::function<void(const fs::path&, const std::string&)>& use) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != extension) continue;
        std::ifstream in(it->path(), std::ios::binary);
        if (!in) {
            std::cerr << it->path().string() << ": cannot be read\n";
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        use(it->path(), text.str());
    }
    if (error) std::cerr << dir << ": " << error.message() << "\n";
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> views, types;
    for (int a = 1; a < argc; ++a) {
        if (std::string(argv[a]) == "--types" && a + 1 < argc)
            types.push_back(argv[++a]);
        else
            views.push_back(argv[a]);
    }
    if (views.empty()) {
        std::cerr << "usage: qml_id_shadows [--types QMLTYPES_DIR]... QML_DIR...\n";
        return 2;
    }
    for (const std::string& dir : types)
        if (!readAll(dir, ".qmltypes", [](const fs::path& path, const std::string& text) {
                File file;
                file.path = path.string();
                Parser(tokenize(text), file).parseDocument();
                if (file.root) readTypes(*file.root);
            }))
            return 2;
    for (const std::string& dir : views)
        if (!readAll(dir, ".qml", [&dir](const fs::path& path, const std::string& text) {
                File& file = g_files[path.string()];
                file.path = fs::relative(path, dir).string();
                Parser(tokenize(text), file).parseDocument();
                g_byType[path.stem().string()].push_back(&file);
            }))
            return 2;
    int found = 0;
    for (const auto& [path, file] : g_files) {
        if (!file.root) continue;
        found += report(file, *file.root, *file.root);
    }
    if (found > 0) {
        std::cout << found << " read(s) of a name that is both an id and a property in scope\n";
        return 1;
    }
    std::cout << "QML ids: no id hides a property read without a qualifier (" << g_files.size()
              << " files, " << g_cppTypes.size() << " types)\n";
    return 0;
}
