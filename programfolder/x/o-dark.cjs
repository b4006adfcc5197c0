/* Kelvane's skin on a dark desktop: the same shapes as o.cjs with dark greys
   and the same blue accent for the main action. Every text stands out from
   its background by at least 4.5:1. */

QPushButton {
    color: #e6e9ec;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #3a4047, stop: 1 #30353b);
    border: 1px solid #56606b;
    border-radius: 6px;
    padding: 2px 4px;
}

QPushButton:hover {
    color: #ffffff;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #414a54, stop: 1 #363e47);
    border-color: #5b93c9;
}

QPushButton:pressed {
    color: #ffffff;
    background-color: #24384d;
    border-color: #74aee3;
}

QPushButton:focus {
    border-color: #74aee3;
}

QPushButton#PushButton2 {
    color: #ffffff;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #3574ae, stop: 1 #2c659c);
    border-color: #4b8fd0;
}

QPushButton#PushButton2:hover {
    color: #ffffff;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #3878b3, stop: 1 #2f6aa3);
}

QPushButton#PushButton2:pressed {
    color: #ffffff;
    background-color: #285f96;
}

QTreeView#ListView1 {
    color: #e6e9ec;
    background-color: #1f2328;
    alternate-background-color: #252a30;
    border: 1px solid #56606b;
    border-radius: 6px;
    selection-background-color: #2f6fae;
    selection-color: #ffffff;
}

QTreeView#ListView1::item {
    padding: 1px 2px;
}

QHeaderView {
    color: #c9d1d9;
    background-color: #2a2f35;
    border: none;
    border-top-left-radius: 6px;
    border-top-right-radius: 6px;
}

QHeaderView::section {
    color: #c9d1d9;
    background-color: #2a2f35;
    border: none;
    border-bottom: 1px solid #3e4650;
    border-right: 1px solid #3e4650;
    padding: 3px 6px;
}

QProgressBar#ProgressBar1 {
    color: #e6e9ec;
    background-color: #1f2328;
    border: 1px solid #56606b;
    border-radius: 6px;
    text-align: center;
}

QProgressBar#ProgressBar1::chunk {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #2f5f8c, stop: 1 #28547d);
    border-radius: 5px;
}

QToolTip {
    color: #e6e9ec;
    background-color: #2b3036;
    border: 1px solid #56606b;
    padding: 4px;
}
