#pragma once
#include <QImage>
#include <QString>
#include <exception>
#include <functional>

#include "common/Look.h"
#include "converter/ProgressHost.h"
#include "platform/core/Surface.h"
#include "platform/widgets/SurfaceBox.h"

class QAction;
class QLabel;
class QMenu;
class QScrollBar;

// The main window, as the editor sees it.
class EditorOwner {
 public:
  virtual ~EditorOwner() = default;
  // The full picture the preview imgMYPre holds (the last file read, or the
  // last picture accepted with OK), not the stretched view of it.
  virtual QImage PreviewPicture() const = 0;
  // OK: imgMYPre and picMYTemp take the picture, then CurrentFileHeight =
  // height and CurrentFileWidth = width. Nothing else of the main window changes.
  virtual void AcceptEditedPicture(const QImage& picture, int width, int height) = 0;
};

// The image editor: the picture at its real size on a canvas that scrolls in
// a clipping frame, the Effects pop-up menu and the buttons Flip H, Flip V,
// Shrink, Grow, Reload, OK and Cancel. It is also the effect engines' host
// (status strip, label, background, yield).
//
// Lifetime. Constructing it loads it, hidden: its Load handler runs InitFirst
// on an empty canvas. OK and Cancel hide it; it stays loaded and keeps its
// canvas and scroll positions. The close box unloads it: the Unload handler
// sets StopHandling, the window hides and counts as unloaded, but the object
// lives on, so an effect still running when the close box was pressed ends
// on it safely (its closing steps act on the unloaded window and reach nobody).
// Never delete the object while an effect may be on the stack. The next
// opening (OpenOn, or Load) finds it unloaded and loads it again: every
// control goes back to its design state, all buttons enabled, and the Load
// handler runs InitFirst, before the opening's own steps.
class frmImgEdit : public LookWindow, public ProgressHost {
  Q_OBJECT
 public:
  explicit frmImgEdit(QWidget* parent = nullptr);

  // The main window; without one, OK hands nothing on and Reload does nothing.
  void SetOwner(EditorOwner* owner) { owner_ = owner; }
  EditorOwner* Owner() const { return owner_; }

  // How the main window opens the editor, in this order: load it if its close
  // box unloaded it (Load handler), the canvas takes `picture` (the preview's
  // full picture), InitFirst, then `beforeShow` (the main window puts its
  // Image Editor button back to its look at rest), then the modal show.
  // Returns once the editor is hidden (OK, Cancel) or closed (close box).
  void OpenOn(const QImage& picture, const std::function<void()>& beforeShow = {});
  // Loads the window when it is not loaded: design state, then the Load handler.
  void Load();
  bool IsLoaded() const { return loaded_; }

  // The clipping frame. Its client area (the inside of its border) holds the
  // canvas, so the canvas's position there is its Left and Top and the border
  // clips it.
  platform::SurfaceBox* thContainer = nullptr;
  QWidget* thContainerClient = nullptr;
  // The canvas: its picture is the edited picture; it sizes itself to it.
  platform::SurfaceBox* thTable = nullptr;
  // The hidden work pictures: sPic the engines' source (a copy of the canvas
  // taken at the start of every operation), ePic their destination (white and
  // as large as the canvas between operations). They are never shown.
  platform::Surface sPic;
  platform::Surface ePic;
  QScrollBar* thVS = nullptr;
  QScrollBar* thHS = nullptr;
  QWidget* Line2 = nullptr;
  QWidget* Line3 = nullptr;
  platform::SurfaceBox* pState = nullptr;  // the status strip
  QLabel* lblState = nullptr;

  QMenu* MenuEffect = nullptr;
  QAction* eRed = nullptr;
  QAction* eGreen = nullptr;
  QAction* eBlue = nullptr;
  QAction* mline = nullptr;
  QAction* eGray = nullptr;
  QAction* eInverse = nullptr;
  QMenu* eMA = nullptr;
  QAction* eML = nullptr;
  QAction* eBA = nullptr;
  QAction* mline1 = nullptr;
  QAction* eRH = nullptr;
  QAction* eRuiHua = nullptr;
  QAction* eFD = nullptr;
  QAction* eYH = nullptr;
  QAction* eMK = nullptr;
  QAction* eMSK = nullptr;
  QAction* mline2 = nullptr;
  QMenu* eFBL = nullptr;
  QAction* eFBL50 = nullptr;
  QAction* eFBL33 = nullptr;
  QAction* eFBL20 = nullptr;

  // Enables or disables Btn(0) to Btn(8).
  void Abled(bool Flag);
  // The picture operations: the canvas through sPic and an engine into ePic
  // and back onto the canvas; afterwards ePic is white and as large as the canvas.
  void SpecialPicHandle(const QString& EStyle, const QString& AddInf);
  void PicHandle(const QString& EStyle, const QString& AddInf);
  // New size w x h (0 taken as 1); ends silently on an error of its own steps.
  void ResizePic(int w, int h);
  // Clears StopHandling and sets up look, work pictures, canvas and scroll
  // bars; reports an error of its steps with its number and skips the rest.
  void InitFirst();
  virtual void initEdit();
  virtual void initPic();
  virtual void InitForm();

  void Form_Load();
  void Form_Unload();
  void Btn_Click(int index) override;
  // Scroll-bar enabling and maxima for the canvas's size.
  void thTable_Resize();
  void thVS_Change();
  void thHS_Change();

  // The engines' host.
  platform::Surface& Strip() override;
  void SetLabel(const QString& text) override;
  using platform::KeptWindow::BackColor;
  platform::ColorValue BackColor() override { return KeptWindow::BackColor(); }
  void Yield() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildControls();
  void BuildMenu();
  void RestoreDesignState();
  // The canvas takes a picture; its Resize handler runs when its size changes.
  void SetCanvasPicture(const QImage& picture);
  // Runs a menu item's one call; an error of it is kept for Btn_Click, which
  // treats it as an error of its own steps once the pop-up has returned.
  void RunMenuItem(const std::function<void()>& call);
  int ClientWidth() const;
  int ClientHeight() const;

  EditorOwner* owner_ = nullptr;
  bool loaded_ = false;
  std::exception_ptr menuFault_;
};
