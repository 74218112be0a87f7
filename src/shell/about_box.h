#pragma once

class QWidget;

namespace qm {

// The About box (AboutFrm, "About Quillmark..."), modal.
void ShowAboutBox(QWidget* parent);

}  // namespace qm
