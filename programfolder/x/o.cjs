/* Kelvane's skin: a Qt style sheet. Quiet greys, one blue accent for the main
   action, rounded corners. Delete this file for the plain white window. */

QPushButton {
    color: #1f2933;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffffff, stop: 1 #eef1f4);
    border: 1px solid #b8c2cc;
    border-radius: 6px;
    padding: 2px 4px;
}

QPushButton:hover {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f5f9fd, stop: 1 #e3eef9);
    border-color: #5b93c9;
}

QPushButton:pressed {
    background-color: #d3e4f5;
    border-color: #3c78b4;
}

QPushButton:focus {
    border-color: #3c78b4;
}

QPushButton#PushButton2 {
    color: #ffffff;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #3f86c8, stop: 1 #2f6fae);
    border-color: #285f96;
}

QPushButton#PushButton2:hover {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #4b93d6, stop: 1 #3679b9);
}

QPushButton#PushButton2:pressed {
    background-color: #285f96;
}

QTreeView#ListView1 {
    background-color: #ffffff;
    alternate-background-color: #f6f8fa;
    border: 1px solid #b8c2cc;
    border-radius: 6px;
    selection-background-color: #2f6fae;
    selection-color: #ffffff;
}

QTreeView#ListView1::item {
    padding: 1px 2px;
}

QHeaderView {
    background-color: #f1f4f7;
    border: none;
    border-top-left-radius: 6px;
    border-top-right-radius: 6px;
}

QHeaderView::section {
    color: #3e4c59;
    background-color: #f1f4f7;
    border: none;
    border-bottom: 1px solid #d5dce3;
    border-right: 1px solid #d5dce3;
    padding: 3px 6px;
}

QProgressBar#ProgressBar1 {
    color: #1f2933;
    background-color: #ffffff;
    border: 1px solid #b8c2cc;
    border-radius: 6px;
    text-align: center;
}

QProgressBar#ProgressBar1::chunk {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #9cc7ee, stop: 1 #74aee3);
    border-radius: 5px;
}

QToolTip {
    color: #1f2933;
    background-color: #fffdf2;
    border: 1px solid #c9c2a0;
    padding: 4px;
}
