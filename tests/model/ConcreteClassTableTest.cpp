// The strength class the input panels show for an f_ck, and what choosing a
// class sets: the desktop's panel and the web page both go by these two.
#include <gtest/gtest.h>

#include "model/ConcreteClassTable.h"

TEST(ConcreteClasses, EachClassIsOfferedOnceAtItsFirstPosition) {
  const std::vector<int> offered = OfferedConcreteClasses();
  // 15 entries, "C50/60" at 8 and 9: 14 classes, the second "C50/60" left out.
  ASSERT_EQ(offered.size(), 14u);
  EXPECT_EQ(offered[8], 8);
  EXPECT_EQ(offered[9], 10);  // C55/67
  EXPECT_EQ(offered.back(), 14);
}

TEST(ConcreteClasses, TheShownClassIsTheOneWithExactlyThatStrength) {
  // EN 1992-1-1 Table 3.1: f_ck = 30 MPa is C30/37, 50 MPa is C50/60; no
  // class has 31, 4 or 29.999 MPa.
  const struct {
    double fck;
    int shown;
  } cases[] = {{30, 4}, {50, 8}, {12, 0}, {90, 14}, {31, -1}, {4, -1}, {29.999, -1}, {0, -1}};
  for (const auto& c : cases) EXPECT_EQ(ShownConcreteClass(c.fck), c.shown) << c.fck;
}

TEST(ConcreteClasses, ChoosingAClassSetsItsStrengthModulusAndPosition) {
  // Table 3.1: C30/37 has f_ck = 30 MPa, E_cm = 33 GPa; C50/60 50 MPa, 37 GPa.
  const struct {
    int position;
    double fck, Ecm;
  } cases[] = {{4, 30, 33000}, {8, 50, 37000}, {9, 50, 37000}};
  for (const auto& c : cases) {
    CVELMORDoc doc;
    doc.m_fck = 31, doc.m_Ecm = 1, doc.m_concreteClass = -1;
    ASSERT_TRUE(ChooseConcreteClass(doc, c.position));
    EXPECT_EQ(doc.m_fck, c.fck);
    EXPECT_EQ(doc.m_Ecm, c.Ecm);
    EXPECT_EQ(doc.m_concreteClass, c.position);
  }
}

TEST(ConcreteClasses, APositionOutsideTheTableSetsNothing) {
  for (const int position : {-1, 15, 1000}) {
    CVELMORDoc doc;
    doc.m_fck = 31, doc.m_Ecm = 32000, doc.m_concreteClass = 4;
    EXPECT_FALSE(ChooseConcreteClass(doc, position));
    EXPECT_EQ(doc.m_fck, 31);
    EXPECT_EQ(doc.m_Ecm, 32000);
    EXPECT_EQ(doc.m_concreteClass, 4);
  }
}
