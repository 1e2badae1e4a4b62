#pragma once

#include "ContactStore.h"
#include "StoreFixture.h"

#include <QString>

// A data file with a few contact categories and helpers to add contacts and
// next actions.
class ContactsFixture : public StoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    qint32 addCategory(const QString& name);
    qint32 addContact(const QString& name, const QString& company, const QString& look, qint32 cat = 20,
                      int priv = 0, const QString& memo = {}, const QString& email = {});
    qint32 addAction(const QString& title, qint32 cont, const QString& date = {}, int done = 0, qint32 prj = 0,
                     int priv = 0, qint32 place = 17, int timed = 0, const QString& time = {});
    qint32 addProject(const QString& title, const QString& status, int priv = 0);
    long count(const QString& sql);
    qint32 friends = 0;  // the category "친구"
    qint32 work = 0;     // the category "거래처"
};
