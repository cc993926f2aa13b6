// What assistive technology (a screen reader) announces a control as, where
// its widget alone does not say what it does.
#pragma once

enum class AccessibleRole {
  Default,  // as the toolkit announces the widget
  Link,     // a link: pressing it opens a web page
};
