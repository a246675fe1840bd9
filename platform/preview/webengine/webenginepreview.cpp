// The preview engine on Qt WebEngine: a plugin that the preview view (platform/preview/previewview.h) loads on the
// first preview. Everything that names the engine's types lives here.
//
// The engine here gets no security updates, so it is kept to trusted, local content: every request
// that leaves the computer is refused (a request interceptor on the one profile, no remote access from
// local pages, no DNS prefetch, no unknown schemes handed to the desktop), what goes round the
// interceptor is switched off (peer-to-peer connections, WebTransport), downloads are cancelled, and
// links to web addresses go back to the view, which hands them to the user's browser: only a link that
// the user clicked, with the address it had, never one that a page's script follows or opens, in the
// user's click or at any other time. A page may come from anyone: it loads what a page loads from this
// computer and reads no other file or folder (localpages.h). The documents are shown under addresses of
// their own; the view sees only their file: addresses.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QPointer>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <algorithm>
#include <deque>
#include <unistd.h>

#include "platform/preview/previewengine.h"
#include "platform/preview/webengine/localpages.h"

// Qt Gui's application-wide OpenGL context that the engine's compositor shares. Qt makes it while the
// application starts only when Qt::AA_ShareOpenGLContexts is set, which would cost every program start
// an OpenGL context (and its driver) whether it ever previews or not; the plugin makes it instead, before
// the engine's first use, as the engine's own initialisation does. Exported by Qt Gui for its modules.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace platform {
namespace {

// The names of the scripts the view puts into pages. A message that a script writes to the console
// carries its name as the source ("userscript:NAME"), which tells the form script's reports from the
// page's own messages.
const QString kDefaultsScript = QStringLiteral("htmlsuite-preview-defaults");
const QString kFormsScript = QStringLiteral("htmlsuite-preview-forms");
const QString kSubmitScript = QStringLiteral("htmlsuite-preview-submit");
const QString kNoPeersScript = QStringLiteral("htmlsuite-preview-no-peers");
const QString kClicksScript = QStringLiteral("htmlsuite-preview-clicks");
const QString kClosedRootsScript = QStringLiteral("htmlsuite-preview-closed-roots");
const QString kFormsSource = QStringLiteral("userscript:") + kFormsScript;
const QString kClicksSource = QStringLiteral("userscript:") + kClicksScript;

bool isLocalScheme(const QUrl& url) {
  const QString s = url.scheme().toLower();
  return LocalPages::isPageUrl(url) || s == QLatin1String("file") || s == QLatin1String("data") ||
         s == QLatin1String("blob") || s == QLatin1String("about");
}

// Refuses every request that would leave the computer; those for local documents and files go as the
// local pages decide.
class LocalOnly final : public QWebEngineUrlRequestInterceptor {
 public:
  LocalOnly(LocalPages* pages, QObject* parent) : QWebEngineUrlRequestInterceptor(parent), pages_(pages) {}
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (pages_->intercept(info)) return;
    if (!isLocalScheme(info.requestUrl())) info.block(true);
  }

 private:
  LocalPages* pages_;
};

// What the engine is started with, besides the application's own switches. Connections that no request
// goes through, so that the interceptor never sees them:
// - peer-to-peer connections (WebRTC) send no UDP at all (their STUN requests would go to any server a
//   page names, and tell it the user's address); the pages lose the interfaces too (kNoPeersSource);
// - WebTransport (QUIC over UDP) is not there at all, in pages and in their workers.
const char kEngineSwitches[] =
    "--force-webrtc-ip-handling-policy=disable_non_proxied_udp --disable-blink-features=WebTransport";

// Takes the peer-to-peer interfaces (RTCPeerConnection and the types that go with it) out of every
// document and frame before its scripts run: without UDP a connection could still be made over TCP, to
// a relay server or an address that a page names.
const char kNoPeersSource[] = R"JS((() => {
  for (const name of Object.getOwnPropertyNames(window))
    if (/^(webkit)?RTC/.test(name)) delete window[name];
})();)JS";

// Lets the clicks script (kClicksSourceCode) see the links inside the parts of a page that the page
// closes to other scripts (shadow roots made with the mode "closed"), so that the user's click on one
// counts: such a root is made open, and the page's own scripts still find it closed (the host shows no
// root, the root says "closed", an event's path and a slotted node's slot leave it out where it is closed
// to the listener). Put into every document and frame before the page's own scripts.
const char kClosedRootsSource[] = R"JS((() => {
  const closed = new WeakSet();
  const getterOf = (proto, name) => Object.getOwnPropertyDescriptor(proto, name).get;
  const rootsAround = node => {
    const roots = [];
    for (let r = node.getRootNode(); r instanceof ShadowRoot; r = r.host.getRootNode()) roots.push(r);
    return roots;
  };
  const closedTo = (node, from) => {
    const open = from instanceof Node ? rootsAround(from) : [];
    return rootsAround(node).some(r => closed.has(r) && !open.includes(r));
  };
  const attach = Element.prototype.attachShadow;
  Element.prototype.attachShadow = {
    attachShadow(init) {
      if (init === null || typeof init !== 'object' || init.mode !== 'closed') return attach.call(this, init);
      const open = {mode: 'open', delegatesFocus: init.delegatesFocus, slotAssignment: init.slotAssignment};
      const root = attach.call(this, open);
      closed.add(root);
      return root;
    }
  }.attachShadow;
  const shown = (proto, name, show) => {
    const native = getterOf(proto, name);
    const get = Object.getOwnPropertyDescriptor({get [name]() { return show(native.call(this), this); }}, name).get;
    Object.defineProperty(proto, name, {get});
  };
  shown(Element.prototype, 'shadowRoot', root => (root && closed.has(root) ? null : root));
  shown(ShadowRoot.prototype, 'mode', (mode, root) => (closed.has(root) ? 'closed' : mode));
  for (const proto of [Element.prototype, Text.prototype])
    shown(proto, 'assignedSlot', slot => (slot && closed.has(slot.getRootNode()) ? null : slot));
  const composedPath = Event.prototype.composedPath;
  const currentTarget = getterOf(Event.prototype, 'currentTarget');
  Event.prototype.composedPath = {
    composedPath() {
      const from = currentTarget.call(this);
      return composedPath.call(this).filter(n => !(n instanceof Node) || !closedTo(n, from));
    }
  }.composedPath;
})();)JS";

// Keeps the engine's report of its graphics set-up off the console.
QLoggingCategory::CategoryFilter previousFilter = nullptr;
void quietEngineContext(QLoggingCategory* category) {
  if (previousFilter) previousFilter(category);
  if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
    category->setEnabled(QtDebugMsg, false);
    category->setEnabled(QtInfoMsg, false);
  }
}

// The process-wide set-up, once, before the engine's first object: the profile and the local pages it
// serves.
struct Engine {
  QWebEngineProfile* profile;
  LocalPages* pages;
};

const Engine& engine() {
  static const Engine e = [] {
    previousFilter = QLoggingCategory::installFilter(quietEngineContext);
    // The engine's sandbox does not run as root; a program run as root previews without it. The engine
    // reads the switch when it starts; the programs the user starts later do not inherit it.
    const bool unsandboxed = geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX");
    if (unsandboxed) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine's switches go after the user's own, and win over them.
    const bool hadFlags = qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray userFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (userFlags + ' ' + kEngineSwitches).trimmed());
    if (!QOpenGLContext::globalShareContext() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      auto* share = new QOpenGLContext(QCoreApplication::instance());
      share->create();  // without OpenGL (offscreen) the engine draws in software
      qt_gl_set_global_share_context(share);
    }
    LocalPages::registerScheme();
    // Off the record: nothing is kept on disk; no cache, so every document comes from its file.
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    if (unsandboxed) qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    if (hadFlags) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", userFlags);
    else qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!profile->isOffTheRecord()) profile = new QWebEngineProfile(QCoreApplication::instance());
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setSpellCheckEnabled(false);
    auto* pages = new LocalPages(profile);
    profile->installUrlSchemeHandler(LocalPages::scheme, pages);
    profile->setUrlRequestInterceptor(new LocalOnly(pages, profile));
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    return Engine{profile, pages};
  }();
  return e;
}

// Where the engine loads a document from: a local document under an address of its own.
QUrl engineAddress(const QUrl& url) { return url.isLocalFile() ? engine().pages->pageUrl(url) : url; }

QString cssColor(const QColor& c) { return c.name(QColor::HexRgb); }

// A text as a JavaScript string literal.
QString jsString(const QString& text) {
  return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The page's defaults as a style sheet below every style of the page: in a cascade layer of its own
// (which unlayered rules always beat) and of no specificity. Links take the colour only in documents
// whose <body> sets none of its own.
QString defaultsScript(const PreviewDefaults& defaults) {
  QString css;
  if (defaults.textColor.isValid()) css += QStringLiteral(":where(html){color:%1}").arg(cssColor(defaults.textColor));
  if (defaults.linkColor.isValid())
    css += QStringLiteral(":where(body:not([link]) :link){color:%1}").arg(cssColor(defaults.linkColor));
  if (css.isEmpty()) return {};
  css = QStringLiteral("@layer preview-defaults{") + css + QLatin1Char('}');
  return QStringLiteral(
             "(() => { const sheet = new CSSStyleSheet(); sheet.replaceSync(%1);"
             " document.adoptedStyleSheets = [sheet, ...document.adoptedStyleSheets]; })();")
      .arg(jsString(css));
}

// Reports a submitted form (a click, Enter in a field, a script's requestSubmit() or submit()) instead of
// sending it: the action as written, the method, and one "name=value" line per field as a browser
// would send them. A page whose own handler cancels the submission is left alone.
const char kFormsSourceCode[] = R"JS((() => {
  let imageClick = null;
  window.addEventListener('click', e => {
    const t = e.target;
    if (t instanceof HTMLInputElement && t.type === 'image') imageClick = {el: t, x: e.offsetX, y: e.offsetY};
  }, true);
  const fieldsOf = (form, submitter) => {
    const fields = [];
    for (const el of form.elements) {
      if (el.matches(':disabled') || el.closest('datalist')) continue;
      const tag = el.localName, type = (el.type || '').toLowerCase();
      const button = tag === 'button' || (tag === 'input' && ['submit', 'image', 'reset', 'button'].includes(type));
      if (button && el !== submitter) continue;
      if (tag === 'input' && type === 'image') {
        const prefix = el.name ? el.name + '.' : '';
        const at = imageClick && imageClick.el === el ? imageClick : {x: 0, y: 0};
        fields.push(prefix + 'x=' + Math.round(at.x), prefix + 'y=' + Math.round(at.y));
        continue;
      }
      if (!el.name || tag === 'object' || tag === 'fieldset' || tag === 'output') continue;
      if ((type === 'checkbox' || type === 'radio') && !el.checked) continue;
      if (tag === 'select') {
        for (const o of el.options) if (o.selected && !o.disabled) fields.push(el.name + '=' + o.value);
        continue;
      }
      if (type === 'file') {
        if (el.files.length) for (const f of el.files) fields.push(el.name + '=' + f.name);
        else fields.push(el.name + '=');
        continue;
      }
      fields.push(el.name + '=' + el.value);
    }
    return fields;
  };
  const report = (form, submitter) => {
    const own = attr => submitter && submitter.hasAttribute(attr);
    const method = (own('formmethod') ? submitter.formMethod : form.method).toUpperCase();
    if (method === 'DIALOG') return false;
    const action = own('formaction') ? submitter.getAttribute('formaction') : (form.getAttribute('action') || '');
    console.debug(JSON.stringify({formSubmitted: {action, method, fields: fieldsOf(form, submitter)}}));
    return true;
  };
  window.addEventListener('submit', e => {
    if (!e.defaultPrevented && report(e.target, e.submitter)) e.preventDefault();
  });
  window.addEventListener('htmlsuite-preview-submit', e => report(e.target, null), true);
})();)JS";

// A script's form.submit() sends no submit event; in the page's own world it is turned into an event
// that the script above reports.
const char kSubmitSourceCode[] = R"JS((() => {
  HTMLFormElement.prototype.submit = function () {
    this.dispatchEvent(new Event('htmlsuite-preview-submit', {bubbles: true}));
  };
})();)JS";

// Tells which link the user clicked and which form the user sent, in the page and in each of its frames,
// for the engine does not: it reports a link that a script follows (location.href, a script's click()
// on a link) as a clicked link, and a window that a script opens in the user's click as the user's.
//
// The script sees the user's own input events (trusted events, which no page can make) before any of
// the page's handlers: it is put into every document before the page's own scripts, and listens on the
// window, where events start. When the user presses on a link (or on a form's submit button, or presses
// Enter or Space in a form or on a link), it notes the link's address as it is then; when the click that
// follows reaches the same link, or the press sends the form, it reports that address. A handler of the
// page that changes the address afterwards does not change the report. A click on something that holds
// no link the script can see is reported too (unseen): the engine may find a link there that the page
// hides.
//
// Once the turn of the click is over (in the script's next task, or when the user's next input reaches the
// document, if that comes first: the engine may handle queued input before any task), the script says
// whether the click went where it was reported to go: not when the page cancelled it (the click, the
// submission or the navigation that followed), when the link leads elsewhere by then or the form is gone
// or sent elsewhere, or when the click asked for a download. Only a click that went lends its address, and
// only to the navigation that it started (see UserClicks). Each press of a button or key is said too.
//
// A document shown in a frame reports where (see framesLed_ below).
//
// The script runs in a world of its own, out of the page's reach; its reports carry a word that the page
// cannot know, so a page that writes to the console under the script's name reports nothing.
const char kClicksSourceCode[] = R"JS((() => {
  const word = '%1';
  const report = what => console.debug(JSON.stringify(Object.assign({word}, what)));
  // A document in a frame says where it is shown: its frame's index among the frames around it, from the
  // main document down.
  if (self !== top) {
    const path = [];
    for (let w = self; w !== top; w = w.parent)
      for (let i = 0; i < w.parent.length; ++i)
        if (w.parent[i] === w) {
          path.unshift(i);
          break;
        }
    report({frame: location.href, path});
  }
  // The navigations of this document that the turn of a click started, to tell whether the page
  // cancelled the one the user's click started.
  let navigations = null;
  if (self.navigation) navigation.addEventListener('navigate', e => navigations && navigations.push(e));
  // The turn of the last click, until it is over: in the document's next task (a timer), or as soon as
  // the user's next input reaches the document, whichever comes first. Input waiting in the engine's queue
  // may be handled before any timer; its first event ends the turn before the page hears of it.
  let turns = 0, open = null;
  const endTurn = () => {
    if (!open) return;
    const {turn, started, went} = open;
    open = null;
    if (navigations === started) navigations = null;
    report({over: turn, went: went() && !started.some(n => n.userInitiated && n.defaultPrevented)});
  };
  const reportForTurn = (what, went) => {
    endTurn();
    const turn = ++turns + ':' + Math.random();
    report(Object.assign({turn}, what));
    open = {turn, started: navigations = [], went};
    setTimeout(() => open && open.turn === turn && endTurn(), 0);
  };
  // Every event of the user's input, registered before anything else of the page listens: the press of a
  // button or key also tells the view, which ends the clicks of the other documents (a frame may be
  // handled elsewhere).
  for (const type of ['pointerover', 'pointermove', 'pointerup', 'pointercancel', 'mouseover', 'mousemove',
                      'mousedown', 'mouseup', 'click', 'auxclick', 'dblclick', 'contextmenu', 'keypress', 'keyup',
                      'wheel', 'touchstart', 'touchmove', 'touchend'])
    addEventListener(type, e => e.isTrusted && endTurn(), {capture: true, passive: true});
  for (const type of ['pointerdown', 'keydown'])
    addEventListener(type, e => {
      if (!e.isTrusted) return;
      endTurn();
      report({input: true});
    }, {capture: true, passive: true});
  const addressOf = n => {
    if ((n instanceof HTMLAnchorElement || n instanceof HTMLAreaElement) && n.hasAttribute('href')) return n.href;
    if (n instanceof SVGAElement && n.href.baseVal) return new URL(n.href.baseVal, n.baseURI).href;
    return null;
  };
  const linkIn = e => {
    for (const n of e.composedPath()) {
      const address = addressOf(n);
      if (address !== null) return {el: n, address};
    }
    return null;
  };
  const submitterIn = e => {
    for (const n of e.composedPath())
      if ((n instanceof HTMLButtonElement || n instanceof HTMLInputElement) && ['submit', 'image'].includes(n.type))
        return n;
    return null;
  };
  const actionOf = (form, by) => (by && by.hasAttribute('formaction') ? by.formAction : form.action);
  let pressed = null;
  const press = (e, field) => {
    if (e.isTrusted) pressed = {link: linkIn(e), submitter: submitterIn(e), field, target: field ? null : e.target};
  };
  addEventListener('pointerdown', e => press(e, null), true);
  addEventListener('keydown', e => {
    if (e.key === 'Enter' || e.key === ' ') press(e, e.target);
  }, true);
  const clicked = e => {
    if (!e.isTrusted || !pressed) return;
    const link = linkIn(e), at = pressed.link;
    if (at && link && link.el === at.el) {
      reportForTurn({link: at.address}, () => !e.defaultPrevented && !e.altKey &&
                                              addressOf(at.el) === at.address && !at.el.hasAttribute('download'));
    } else if (!at && !link && pressed.target && e.target === pressed.target) {
      reportForTurn({unseen: true}, () => !e.defaultPrevented);
    }
    pressed.link = null;
    pressed.target = null;
  };
  addEventListener('click', clicked, true);
  addEventListener('auxclick', clicked, true);
  addEventListener('submit', e => {
    if (!e.isTrusted || !pressed) return;
    const form = e.target, by = e.submitter, action = actionOf(form, by);
    if ((by && by === pressed.submitter) || (pressed.field && pressed.field.form === form))
      reportForTurn({form: action}, () => !e.defaultPrevented && form.isConnected && actionOf(form, by) === action);
    pressed = null;
  }, true);
})();)JS";

// The links the user clicked and the forms the user sent, each until the engine goes there (once); and
// the links that the engine found under the mouse where the user clicked and the clicks script saw none
// (Unseen). A click lends its address only to the navigation that the click itself starts: one whose
// turn ended without going (the page cancelled it, the link leads elsewhere) is dropped then, and so is
// one whose turn has not been said to end when the user presses a button or key again, in any document
// of the page; one that went and whose navigation has not come (it may come after the turn's end) is
// dropped at the user's next click or when the document is left.
class UserClicks {
 public:
  enum class Kind { Link, Form, Unseen };

  // The user pressed a button or key: the turns of the clicks before are over, and those not said to
  // have gone (a document handled elsewhere may not have said so yet) start nothing.
  void pressedAgain() {
    std::erase_if(clicks_, [](const Click& c) { return !c.went; });
  }

  // The user clicked again: no click before starts anything any more.
  void clickedAgain() { clicks_.clear(); }

  void add(Kind kind, const QUrl& url, const QString& turn) {
    if (clicks_.size() >= kKept) clicks_.pop_front();
    clicks_.push_back({kind, key(kind, url), turn, false});
  }

  // Whether the user clicked a link to url (or sent a form to it); the click is used up.
  bool take(Kind kind, const QUrl& url) {
    const QUrl k = key(kind, url);
    const auto it =
        std::find_if(clicks_.begin(), clicks_.end(), [&](const Click& c) { return c.kind == kind && c.url == k; });
    if (it == clicks_.end()) return false;
    clicks_.erase(it);
    return true;
  }

  // The turn of a click is over: it went where it was reported to go, or it starts nothing any more.
  void end(const QString& turn, bool went) {
    if (!went) std::erase_if(clicks_, [&](const Click& c) { return c.turn == turn; });
    for (Click& c : clicks_)
      if (c.turn == turn) c.went = true;
  }

  void clear() { clicks_.clear(); }

 private:
  // A document is the same under any host of its own; a form goes to its action with the fields as
  // the query.
  static QUrl key(Kind kind, const QUrl& url) {
    const QUrl file = LocalPages::fileUrl(url);
    return kind == Kind::Form ? file.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) : file;
  }

  // Clicks in documents that went before their turns were over are never ended: the oldest go.
  static constexpr std::size_t kKept = 16;
  struct Click {
    Kind kind;
    QUrl url;
    QString turn;
    bool went;
  };
  std::deque<Click> clicks_;
};

class Page final : public QWebEnginePage {
 public:
  Page(QWebEngineProfile* profile, PreviewEngineClient* client, QObject* parent)
      : QWebEnginePage(profile, parent), client_(client), word_(randomHex()) {
    // A window that a link the user clicked asks for (a target of "_blank", a middle click) is not made:
    // its address goes to the view like a clicked link. So does a form that the user sent to a window of
    // its own, as a form. Any other window goes nowhere.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
      const QUrl url = LocalPages::fileUrl(request.requestedUrl());
      const bool link = clicks_.take(UserClicks::Kind::Link, url);
      if (!link && !clicks_.take(UserClicks::Kind::Form, url)) {
        if (clicks_.take(UserClicks::Kind::Unseen, url)) refuse(url, unseen(url));
        return;
      }
      QTimer::singleShot(0, this, [this, url, link] { openFromNewWindow(url, link); });
    });
    // The link under the mouse, as the engine finds it (in any part of the page, one that the page keeps
    // closed to scripts too); none once the document is left.
    connect(this, &QWebEnginePage::linkHovered, this, [this](const QString& address) { hovered_ = QUrl(address); });
    // A document left takes its clicks and the link under the mouse with it.
    connect(this, &QWebEnginePage::urlChanged, this, [this] {
      hovered_.clear();
      clicks_.clear();
      forgetFrames();
    });
  }

  // The script that reports the user's clicks to this page.
  QString clicksScript() const { return QString::fromUtf8(kClicksSourceCode).arg(word_); }

  // Leads frames of the shown document to documents, one after another.
  void showInFrames(const QList<PreviewFrameDocument>& documents) {
    toShow_ = documents;
    showing_.clear();
    showNextInFrame();
  }
  // A new document is in the main frame: what its frames were led to is forgotten.
  void forgetFrames() {
    toShow_.clear();
    showing_.clear();
    framesLed_.clear();
  }

  void setTakesForms(bool on) { takesForms_ = on; }

 protected:
  bool acceptNavigationRequest(const QUrl& requested, NavigationType type, bool isMainFrame) override {
    const QUrl url = LocalPages::fileUrl(requested);
    // The view's own loads, reloads and history; everything else comes from the page, by the user's
    // click or by a script.
    const bool viewAsked =
        type == NavigationTypeTyped || type == NavigationTypeReload || type == NavigationTypeBackForward;
    const bool form = type == NavigationTypeFormSubmitted;
    const bool userAsked = !viewAsked && clicks_.take(form ? UserClicks::Kind::Form : UserClicks::Kind::Link, url);
    if (userAsked && !form && client_->engineLinkClicked(url)) return false;
    // A link that the user clicked and the clicks script could not see is not opened, but said.
    if (!viewAsked && !userAsked && !form && !isLocalScheme(url) && clicks_.take(UserClicks::Kind::Unseen, url)) {
      refuse(url, unseen(url));
      return false;
    }
    // Reported by the form script; a submission that got past it goes nowhere.
    if (type == NavigationTypeFormSubmitted && takesForms_) return false;
    if (!isLocalScheme(url)) {
      // A frame whose document is on the network stays empty; what the user asked for is reported.
      if (userAsked || (viewAsked && isMainFrame)) refuse(url, notLocal(url));
      return false;
    }
    // A document that the page leads to and that cannot be read is not gone to: the one shown stays.
    if (isMainFrame && !viewAsked && url.isLocalFile()) {
      const QString why = client_->engineCannotShow(url);
      if (!why.isEmpty()) {
        if (userAsked) refuse(url, why);
        return false;
      }
    }
    if (!QWebEnginePage::acceptNavigationRequest(requested, type, isMainFrame)) return false;
    if (!isMainFrame && (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted)) {
      if (framesLed_.size() >= kFramesLedKept) framesLed_.removeFirst();
      framesLed_ << frameKey(url);
    }
    return true;
  }

  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                const QString& sourceID) override {
    if (sourceID == kClicksSource) return userClicked(message);
    if (sourceID != kFormsSource) return;
    const QJsonObject form =
        QJsonDocument::fromJson(message.toUtf8()).object().value(QLatin1String("formSubmitted")).toObject();
    if (form.isEmpty()) return;
    QStringList fields;
    for (const QJsonValue& f : form.value(QLatin1String("fields")).toArray()) fields << f.toString();
    const QString action = form.value(QLatin1String("action")).toString();
    const QString method = form.value(QLatin1String("method")).toString();
    // The results window is a question of its own: it comes from the event loop, not from the engine.
    QTimer::singleShot(0, this,
                       [this, action, method, fields] { client_->engineFormSubmitted(action, method, fields); });
  }

  void javaScriptAlert(const QUrl&, const QString& msg) override { client_->engineAlert(msg); }
  bool javaScriptConfirm(const QUrl&, const QString& msg) override { return client_->engineConfirm(msg); }
  bool javaScriptPrompt(const QUrl&, const QString& msg, const QString& defaultValue, QString* result) override {
    QString value = defaultValue;
    if (!client_->enginePrompt(msg, &value)) return false;
    *result = value;
    return true;
  }
  QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles, const QStringList&) override {
    return client_->engineChooseFiles(mode == FileSelectOpenMultiple, oldFiles);
  }

 private:
  // A report of the clicks script: the address of a link the user clicked, or the action of a form the
  // user sent.
  void userClicked(const QString& message) {
    const QJsonObject report = QJsonDocument::fromJson(message.toUtf8()).object();
    if (report.value(QLatin1String("word")).toString() != word_) return;
    if (report.contains(QLatin1String("input"))) return clicks_.pressedAgain();
    const QString turn = report.value(QLatin1String("turn")).toString();
    if (!turn.isEmpty()) clicks_.clickedAgain();
    if (report.contains(QLatin1String("frame"))) {
      PreviewFrameDocument shown{{}, frameKey(QUrl(report.value(QLatin1String("frame")).toString()))};
      for (const QJsonValue& i : report.value(QLatin1String("path")).toArray()) shown.path << i.toInt();
      frameShown(shown);
    } else if (report.contains(QLatin1String("over")))
      clicks_.end(report.value(QLatin1String("over")).toString(), report.value(QLatin1String("went")).toBool());
    else if (report.contains(QLatin1String("unseen")) && !hovered_.isEmpty())
      clicks_.add(UserClicks::Kind::Unseen, hovered_, turn);
    else if (report.contains(QLatin1String("link")))
      clicks_.add(UserClicks::Kind::Link, QUrl(report.value(QLatin1String("link")).toString()), turn);
    else if (report.contains(QLatin1String("form")))
      clicks_.add(UserClicks::Kind::Form, QUrl(report.value(QLatin1String("form")).toString()), turn);
  }

  // A document shown in a frame: where the page led the frame, the view hears of it; where showInFrames
  // did, the next frame is led.
  void frameShown(const PreviewFrameDocument& shown) {
    const bool led = framesLed_.removeOne(shown.url);
    if (!showing_.isEmpty() && shown.url == showing_) {
      showing_.clear();
      return showNextInFrame();
    }
    if (led) QTimer::singleShot(0, this, [this, shown] { client_->engineFrameShown(shown); });
  }

  void showNextInFrame() {
    if (toShow_.isEmpty()) return;
    const PreviewFrameDocument next = toShow_.takeFirst();
    showing_ = frameKey(next.url);
    const QString script =
        QStringLiteral(
            "(() => { let w = window; for (const i of %1) { w = w[i]; if (!w) return false; }"
            " w.location.replace(%2); return true; })()")
            .arg(QString::fromUtf8(QJsonDocument(toJsonArray(next.path)).toJson(QJsonDocument::Compact)),
                 jsString(engineAddress(next.url).toString(QUrl::FullyEncoded)));
    runJavaScript(script, QWebEngineScript::ApplicationWorld, [this, url = showing_](const QVariant& led) {
      if (led.toBool() || showing_ != url) return;
      showing_.clear();
      showNextInFrame();
    });
  }

  static QJsonArray toJsonArray(const QList<int>& path) {
    QJsonArray array;
    for (const int i : path) array << i;
    return array;
  }

  // The local address of a document in a frame, as it is compared: without its fragment.
  static QUrl frameKey(const QUrl& url) { return LocalPages::fileUrl(url).adjusted(QUrl::RemoveFragment); }

  static QString unseen(const QUrl& url) {
    return QStringLiteral(
               "%1 is not opened: the page hides this link from the preview, which therefore cannot tell that you "
               "clicked it.")
        .arg(url.toDisplayString());
  }

  static QString notLocal(const QUrl& url) {
    return QStringLiteral("%1 is not shown: the preview shows only documents on this computer.")
        .arg(url.toDisplayString());
  }

  // A link or a form's results in a window of its own: followed here, or a link taken by the view.
  void openFromNewWindow(const QUrl& url, bool link) {
    if (link ? client_->engineLinkClicked(url) : takesForms_) return;
    if (!isLocalScheme(url)) return refuse(url, notLocal(url));
    if (url.isLocalFile()) {
      const QString why = client_->engineCannotShow(url);
      if (!why.isEmpty()) return refuse(url, why);
    }
    load(engineAddress(url));
  }

  void refuse(const QUrl& url, const QString& why) {
    QTimer::singleShot(0, this, [this, url, why] { client_->engineRefused(url, why); });
  }

  PreviewEngineClient* client_;
  // The word that tells the clicks script's reports from anything a page writes to the console.
  const QString word_;
  UserClicks clicks_;
  QUrl hovered_;
  // The documents that the page led frames to and that have not shown yet (the oldest go beyond a
  // limit: loads that never ended).
  static constexpr qsizetype kFramesLedKept = 16;
  QList<QUrl> framesLed_;
  // What showInFrames still has to show, and the document it waits for.
  QList<PreviewFrameDocument> toShow_;
  QUrl showing_;
  bool takesForms_ = false;
};

class WebEnginePreview final : public PreviewEngine {
 public:
  WebEnginePreview(PreviewEngineClient* client, QWidget* parent)
      : client_(client), view_(new QWebEngineView(parent)), page_(new Page(engine().profile, client, view_)) {
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    QWebEngineSettings* s = page_->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    // The engine's file loader serves the pages' pictures, style sheets and scripts only while this is
    // on; no document is ever a file: document, so it lets no page read a file (localpages.h).
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    // A script opens a window only on the user's click (and the window's address goes to the view).
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // Links of other schemes (mailto:) come to acceptNavigationRequest when the user clicks them; the
    // engine never hands them to the desktop itself.
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
    putScript(kNoPeersScript, QString::fromUtf8(kNoPeersSource), QWebEngineScript::MainWorld);
    putScript(kClosedRootsScript, QString::fromUtf8(kClosedRootsSource), QWebEngineScript::MainWorld);
    putScript(kClicksScript, page_->clicksScript(), QWebEngineScript::ApplicationWorld);

    QObject::connect(page_, &QWebEnginePage::loadingChanged, view_, [this](const QWebEngineLoadingInfo& info) {
      switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
          ++loads_;
          client_->engineLoadStarted();
          break;
        case QWebEngineLoadingInfo::LoadSucceededStatus: shown(LocalPages::fileUrl(info.url())); break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
          client_->engineLoadFinished(LocalPages::fileUrl(info.url()), PreviewEngineClient::LoadEnd::Stopped,
                                      QString());
          break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
          client_->engineLoadFinished(LocalPages::fileUrl(info.url()), PreviewEngineClient::LoadEnd::Failed,
                                      info.errorString());
          break;
      }
    });
    QObject::connect(page_, &QWebEnginePage::linkHovered, view_, [this](const QString& address) {
      const QUrl url(address);
      client_->engineLinkHovered(LocalPages::isPageUrl(url) ? LocalPages::fileUrl(url).toString() : address);
    });
    QObject::connect(view_, &QWidget::customContextMenuRequested, view_, [this](const QPoint& pos) {
      QTimer::singleShot(0, view_, [this, pos] { client_->engineContextMenu(pos); });
    });
  }

  ~WebEnginePreview() override {
    // The page answers what is still pending as it goes; those answers, and its last signals, are dropped.
    ++loads_;
    QObject::disconnect(page_, nullptr, view_, nullptr);
    QObject::disconnect(view_, nullptr, view_, nullptr);
    delete view_;
  }

  QWidget* widget() override { return view_; }

  void load(const QUrl& url) override { page_->load(engineAddress(url)); }
  void showInFrames(const QList<PreviewFrameDocument>& documents) override { page_->showInFrames(documents); }
  void reload() override { page_->triggerAction(QWebEnginePage::ReloadAndBypassCache); }
  void stop() override { page_->triggerAction(QWebEnginePage::Stop); }

  void setDefaults(const PreviewDefaults& d) override {
    QWebEngineSettings* s = page_->settings();
    if (!d.fontFamily.isEmpty()) s->setFontFamily(QWebEngineSettings::StandardFont, d.fontFamily);
    if (!d.fixedFontFamily.isEmpty()) s->setFontFamily(QWebEngineSettings::FixedFont, d.fixedFontFamily);
    // The engine takes sizes in CSS pixels, 96 to the inch.
    if (d.fontPointSize > 0) s->setFontSize(QWebEngineSettings::DefaultFontSize, qRound(d.fontPointSize * 96 / 72));
    if (d.backgroundColor.isValid()) page_->setBackgroundColor(d.backgroundColor);
    putScript(kDefaultsScript, defaultsScript(d), QWebEngineScript::ApplicationWorld);
  }

  void setImagesShown(bool on) override { page_->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, on); }

  void setTakesFormSubmissions(bool on) override {
    page_->setTakesForms(on);
    putScript(kFormsScript, on ? QString::fromUtf8(kFormsSourceCode) : QString(), QWebEngineScript::ApplicationWorld);
    putScript(kSubmitScript, on ? QString::fromUtf8(kSubmitSourceCode) : QString(), QWebEngineScript::MainWorld);
  }

  QSizeF contentsSize() const override { return page_->contentsSize(); }
  QSizeF viewportSize() const override { return QSizeF(view_->size()) / page_->zoomFactor(); }
  QPointF scrollPosition() const override { return page_->scrollPosition(); }
  void scrollTo(const QPointF& position) override {
    page_->runJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(position.x()).arg(position.y()),
                         QWebEngineScript::ApplicationWorld);
  }

  void runJavaScript(const QString& script, const std::function<void(const QVariant&)>& result) override {
    if (result) page_->runJavaScript(script, QWebEngineScript::MainWorld, result);
    else page_->runJavaScript(script, QWebEngineScript::MainWorld);
  }

  void printToPdf(const QPageLayout& layout, const QPageRanges& ranges,
                  const std::function<void(const QByteArray&)>& done) override {
    page_->printToPdf(done, layout, ranges);
  }

  bool hasSelection() const override { return page_->hasSelection(); }
  void copy() override { page_->triggerAction(QWebEnginePage::Copy); }
  void selectAll() override { page_->triggerAction(QWebEnginePage::SelectAll); }

 private:
  // A document is shown: its title is read from the document itself (the engine's own title falls back
  // on the file name).
  void shown(const QUrl& url) {
    const int load = loads_;
    page_->runJavaScript(QStringLiteral("document.title"), QWebEngineScript::ApplicationWorld,
                         [this, load, url](const QVariant& title) {
                           if (load == loads_)
                             client_->engineLoadFinished(url, PreviewEngineClient::LoadEnd::Shown, title.toString());
                         });
  }

  // Puts a script into every document (and frame) loaded from now on, in place of one of the same name.
  void putScript(const QString& name, const QString& source, QWebEngineScript::ScriptWorldId world) {
    QWebEngineScriptCollection& scripts = page_->scripts();
    for (const QWebEngineScript& s : scripts.find(name)) scripts.remove(s);
    if (source.isEmpty()) return;
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    script.setRunsOnSubFrames(true);
    scripts.insert(script);
  }

  PreviewEngineClient* client_;
  QWebEngineView* view_;
  Page* page_;
  int loads_ = 0;
};

}  // namespace

class WebEnginePreviewFactory final : public QObject, public PreviewEngineFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID PreviewEngineFactory_iid)
  Q_INTERFACES(platform::PreviewEngineFactory)
 public:
  PreviewEngine* create(PreviewEngineClient* client, QWidget* parent) override {
    return new WebEnginePreview(client, parent);
  }
};

}  // namespace platform

#include "webenginepreview.moc"
