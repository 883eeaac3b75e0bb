// The shear diagram dialog's chart: the diagram plot drawn on the frame's
// client area from the points the dialog supplies at each paint.
#pragma once

#include <QFrame>
#include <array>
#include <functional>

#include "model/VelmorDoc.h"

class ShearChart : public QFrame {
  Q_OBJECT

 public:
  using Points = std::array<double, kShearPoints>;
  struct Diagram {
    Points x{};  // m
    Points v{};  // kN
  };

  explicit ShearChart(QWidget* parent = nullptr);

  // Asked for the diagram on every paint, so the chart follows the boxes.
  void SetSource(std::function<Diagram()> source) { m_source = std::move(source); }

  // The diagram of the last paint.
  const Diagram& Drawn() const { return m_drawn; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<Diagram()> m_source;
  Diagram m_drawn;
};
