// Copies a pre-fill document into an emptied ITR-4 record, step by step in a
// fixed order (a later write to a field replaces an earlier one). Pure: it
// works on a target that reads the document and writes the record.
//
// A bad part of the document (undecodable or wrong-length Aadhaar number, a
// list that is not a list, text where a number belongs) is left out and named
// in `skipped`; every other step still runs, and nothing here throws.
import {
  prefillRun,
  tdsSectionCode,
  type PrefillResult,
  type PrefillTarget,
  type Row,
} from 'orvane-shared/lib/form-kit/prefill-kit';
import {
  copyProfile,
  copyVerification,
  deductorRow,
  dividendInFirstWindow,
  donee50YRow,
  exemptAllowanceRow,
  prefillReturnFileSec,
  representativeGiven,
  salaryTdsRow,
  statementPropertyRow,
  taxPaymentRow,
} from 'orvane-shared/lib/form-kit/prefill-steps';

export const DUE_DATE = '2026-08-31';
/** Updated returns (139(8A)) are not taken over from a pre-fill. */
export const UPDATED_RETURN_SECTION = 21;
/** At most this many house properties come from a pre-fill. */
const MAX_PROPERTIES = 2;

const PI = 'Personal_Information.';
const FS = PI + 'FilingStatus.';
const BP = 'Gross_Total_Income.Income_From_BP.';
const HP = 'Gross_Total_Income.Income_From_HP.PropertyDetails';
const OS = 'Gross_Total_Income.Income_From_OS.OthersIncDtlsOthSrc';
const SAL = 'Gross_Total_Income.Income_From_Salary.';
const VIA = 'Total_Deductions.ScheduleVIA.';
const TP = 'Tax_Paid.';
const Q24 = 'form24q.usrDeductUndChapVIAType.';
const LAST_VIA = 'lastFiledITR.usrDeductUndChapVIAType.';
const BANK = PI + 'Bank_Details.BankAccountDtls.AddtnlBankDetails';

const given = (v: unknown) => v !== undefined && v !== null && v !== '';
const isYesNo = (v: unknown) => v === 'Y' || v === 'N';

export function importPrefillITR4(t: PrefillTarget): PrefillResult {
  const { skipped, w, g, rows, copyKeep, group } = prefillRun(t);
  const read = (path: string) => t.read(path);

  group('presumptive business', () => {
    w.copy(BP + 'P44ADAObject.PersumptiveInc44ADA.GrsReceipt', 'form26as.persumptiveInc44ADA.grsReceipt');
    w.copy(BP + 'P44ADAObject.PersumptiveInc44ADA.GrsTrnOverBank44ADA', 'form26as.grsTrnOverAnyOthMode');
    rows(BP + 'P44ADAObject.NatOfBus44ADA', 'lastFiledITR.natOfBus44ADA', (r) => r.same('CodeADA', 'Description', 'NameOfBusiness'));
    w.copy(BP + 'P44ADObject.PersumptiveInc44AD.Grp1.GrsTrnOverBank', 'form26as.grsTrnOverAnyOthMode');
    rows(BP + 'P44ADObject.NatOfBus44AD', 'lastFiledITR.natOfBus44AD', (r) => r.same('CodeAD', 'Description', 'NameOfBusiness'));
    rows(BP + 'P44AEObject.GoodsDtlsUs44AE', 'lastFiledITR.goodsDtlsUs44AE', (r) =>
      r.same('HoldingPeriod', 'OwnedLeasedHiredFlag', 'RegNumberGoodsCarriage', 'TonnageCapacity'),
    );
    rows(BP + 'P44AEObject.NatOfBus44AE', 'lastFiledITR.natOfBus44AE', (r) => r.same('CodeAE', 'Description', 'NameOfBusiness'));
  });

  group('house property', () => {
    const typeOfHP = read('lastFiledITR.typeOfHP');
    const letOut = (r: Row) => {
      if (given(typeOfHP)) r.fixed('IfLetOut', typeOfHP);
    };
    const lastPath = 'lastFiledITR.scheduleHP.propertyDetails';
    const statementPath = 'form26as.scheduleHP.propertyDetails';
    // The engine tops the last filed list up with statement properties, which
    // come in once, below, as statement rows; so they are cut off here.
    const statement = w.list(read(statementPath), statementPath).filter((p) => p !== undefined);
    const last = w.list(read(lastPath), lastPath).filter((p) => p !== undefined);
    const lastCount = Math.min(Math.max(0, last.length - statement.length), MAX_PROPERTIES);
    rows(HP, lastPath, (r) => {
      r.rows('CoOwners', 'coOwners', (c) => {
        c.copy('Aadhaar_CoOwner', 'aadhaarCoOwner');
        c.same('NameCoOwner');
        c.copy('PAN_CoOwner', 'panCoOwner');
        c.same('PercentShareProperty');
      });
      r.rows('TenantDetails', 'tenantDetails', (x) => {
        x.copy('PANTANofTenant', 'panTANofTenant');
        x.copy('PANofTenant', 'panOfTenant');
        x.copy('AadhaarofTenant', 'AadhaarofTenant');
        x.copy('NameofTenant', 'nameOfTenant');
      });
      r.copy('IfLetOut', 'ifLetOut');
      letOut(r);
      for (const f of ['CountryCode', 'PinCode', 'StateCode', 'ZipCode', 'AddrDetail', 'CityOrTownOrDistrict']) {
        r.copy(`AddressDetailWithZipCode.${f}`, `addressDetailWithZipCode.${f.charAt(0).toLowerCase() + f.slice(1)}`);
      }
      r.same('AsseseeShareProperty', 'PropCoOwnedFlg', 'PropertyOwner');
      r.rows('Rentdetails.ScheduleUs24B.ScheduleUs24BDtls', 'rentdetails.section24B.section24BDtls', (l) =>
        l.same('BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'LoanTknFrom', 'TotalLoanAmt'),
      );
    }, last.slice(0, lastCount));
    // The statement's properties only make the total up to two.
    rows(HP, statementPath, (r) => statementPropertyRow(r, typeOfHP), statement.slice(0, MAX_PROPERTIES - lastCount));
  });

  group('other sources', () => {
    const nature = (r: Row) => {
      r.copy('Grp3.OthSrcNatureDesc', r.prop('OthSrcNatureDesc'));
      r.copy('Grp3.OthSrcOthAmount', r.prop('OthSrcOthAmount'));
    };
    rows(OS, 'form26as.incomeDeductionsOthersInc', (r) => {
      nature(r);
      if (r.value('OthSrcNatureDesc') === 'DIV') dividendInFirstWindow(r);
    });
    rows(OS, 'incDeductionsOthIncZXQ', nature);
  });

  group('salary', () => {
    const inc = 'form24q.incomeDeductions.';
    const pairs: Array<[string, string, number]> = [
      ['DeductionUs16ia', 'deductionUs16Ia', 4],
      ['EntertainmentAlw16ii', 'entertainmentAlw16Ii', 5],
      ['NatureOfSalary', 'salary', 1],
      ['PerquisitesValue', 'perquisitesValue', 2],
      ['ProfitsInSalary', 'profitsInSalary', 3],
      ['ProfessionalTaxUs16iii', 'professionalTaxUs16Iii', 6],
    ];
    // The employer's figures are kept even when absent: the salary checks compare against them.
    for (const [field, src, n] of pairs) {
      g.set(`salary_warning${n}`, w.copy(SAL + field, inc + src));
    }
    w.copy(SAL + 'ScheduleEA10_13A.ActlHRARecv', 'form24q.scheduleEA10_13A.actlHRARecv');
    w.copy(SAL + 'ScheduleEA10_13A.Placeofwork', 'lastFiledITR.scheduleEA10_13A.placeofwork');
    rows(SAL + 'AllwncExemptUs10Dtls', 'form24q.allwncExemptUs10DtlsType', exemptAllowanceRow(g, true));
  });

  const deductor = deductorRow;
  const section = (r: Row, table: 'other' | 'tenant') => {
    if (r.src['sectionCode'] !== undefined && r.src['sectionCode'] !== null) r.fixed('TDSSection', tdsSectionCode(r.src['sectionCode'], table));
  };

  group('taxes paid', () => {
    rows(TP + 'ScheduleIT.TaxPayment', 'form26as.taxPayments.taxPayment', taxPaymentRow);
    rows(TP + 'ScheduleTCS.TCS', 'form26as.scheduleTCS.tcs', (r) => {
      r.copy('TotalTCS', 'amtTCSClaimedThisYear');
      r.copy('AmtTCSClaimedThisYear');
      r.copy('Amtfrom26AS', 'amtfrm26AS');
      deductor(r);
    });
    rows(TP + 'ScheduleTDS3Dtls.TDS3Details', 'form26as.scheduleTDS3Dtls.tds3Details', (r) => {
      r.copy('Grp11.TDSClaimed', 'taxDeductCreditDtls.taxClaimedOwnHands');
      r.copy('Grp12.GrossAmount', 'grossAmount');
      const head = r.src['HeadOfIncome'];
      if (head !== undefined && head !== null) r.fixed('Grp12.HeadOfIncome', head === 'NA' ? '' : head);
      r.copy('PANofTenant', 'panOfTenant');
      section(r, 'tenant');
      r.copy('Grp10.TDSDeducted', 'taxDeductCreditDtls.taxDeductedOwnHands');
    });
    rows(TP + 'TDSonOthThanSals.TDSonOthThanSalDtls', 'form26as.tdsOnOthThanSals.tdSonOthThanSal', (r) => {
      r.copy('TANOfDeductor', 'employerOrDeductorOrCollectDetl.tan');
      section(r, 'other');
      r.copy('Grp6.TDSDeducted', 'taxDeductCreditDtls.taxDeductedOwnHands');
      r.copy('Grp7.TDSClaimed', 'taxDeductCreditDtls.taxClaimedOwnHands');
      r.copy('Grp8.GrossAmount', 'grossAmount');
      r.copy('Grp8.HeadOfIncome', 'headOfIncome');
    });
    rows(TP + 'TDSonSalaries.TDSonSalary', 'form26as.tdsOnSalaries.tdsOnSalary', salaryTdsRow);
  });

  group('lastFiledITR.turnoverGrsRcptForGSTIN', () =>
    rows('Disclosure_Exempt_Income.TurnoverGrsRcptForGSTINObj.TurnoverGrsRcptForGSTIN', 'lastFiledITR.turnoverGrsRcptForGSTIN', (r) => r.copy('GSTINNo', 'gstinNo')),
  );

  group('filingStatus', () => {
    w.copy(PI + 'EmployerCategory', 'lastFiledITR.employerCategory');
    t.write(FS + 'ItrFilingDueDate', DUE_DATE);
    const d = FS + 'ReturnDetails.';
    w.copy(d + 'NoticeDateUnderSec', 'filingStatus.noticeDateUnderSec');
    w.copy(d + 'NoticeNo', 'filingStatus.uniqueNo');
    w.copy(d + 'OrigRetFiledDate', 'filingStatus.origRetFiledDate');
    w.copy(d + 'ReceiptNo', 'filingStatus.receiptNo');
    t.write(FS + 'ReturnFileSec', prefillReturnFileSec(t, w, DUE_DATE, UPDATED_RETURN_SECTION));
  });

  group('seventh proviso', () => {
    const s = FS + 'SeventhProvisio139Details.';
    // Only a yes/no answer fits the flag; an amount under the same name does not.
    const flag = (id: string, path: string) => {
      const v = read(path);
      if (!given(v)) return;
      if (isYesNo(v)) t.write(id, v);
      else w.skip(path);
    };
    flag(s + 'IncrExpAggAmt1LkElctrctyPrYrFlg', 'insights.DepAmtAggAmtExcd1CrPrYrFlg');
    flag(s + 'IncrExpAggAmt1LkElctrctyPrYrFlg', 'AmtSeventhProvisio139i');
    w.copy(s + 'IncrExpAggAmt2LkTrvFrgnCntryFlg', 'form26as.IncrExpAggAmt2LkTrvFrgnCntryFlg');
    w.copy(s + 'SeventhProvisio139', 'filingStatus.SeventhProvisio139');
    w.copy(s + 'AmtSeventhProvisio139i', 'insights.AmtSeventhProvisio139i');
    w.copy(s + 'Clauseiv7provisio139i', 'filingStatus.clauseiv7provisio139i');
    rows(s + 'Clauseiv7provisio139iDtls', 'filingStatus.clauseiv7provisio139iDtls', (r) => {
      r.same('Clauseiv7provisio139iAmount');
      if (r.src['clauseiv7provisio139iNature'] === 'YES') r.fixed('Clauseiv7provisio139iNature', '1');
    });
    w.copy(s + 'AmtSeventhProvisio139ii', 'form26as.AmtSeventhProvisio139ii');
  });

  group('Form10IEA', () => {
    const r = FS + 'TaxRegimeDetails.';
    for (const f of [
      'Form10IEAEarlierAYAckNewRegime', 'Form10IEAEarlierAYAckOldRegime', 'Form10IEAEarlierAYOldRegime', 'F10IEACurrAYNewRegime',
      'F10IEACurrAYOldRegime', 'F10IEADateCurrAYOldTax', 'F10IEAEarlierAYNewRegime', 'Form10IEAAssYear', 'AssYrF10IEANewTaxReg',
      'F10IEAAckNoCurrAYNewTax', 'F10IEAAckNoCurrAYOldTax', 'F10IEADateCurrAYNewTax',
    ]) {
      w.copy(r + f, 'Form10IEA.' + f.charAt(0).toLowerCase() + f.slice(1));
    }
  });

  group('assesseeRep', () => {
    t.write(FS + 'AsseseeRepFlg', representativeGiven(t, ['repName', 'repPAN', 'repAddress', 'repCapacity', 'aadhaarCardNo']) ? 'Y' : 'N');
    const r = FS + 'AssesseeDetails.AssesseeRepDetails.';
    w.copy(r + 'Repcontact.CountryCodeRepMobileNo', 'assesseeRep.countryCodeRepMobileNo');
    w.copy(r + 'Repcontact.RepMobileNo', 'assesseeRep.repMobileNo');
    w.copy(r + 'RepEmailID', 'assesseeRep.repEmailID');
    w.copy(r + 'RepName', 'assesseeRep.repName');
  });

  // A number that is not twelve digits would lock a profile the user could not correct.
  group('personalInfo', () => copyProfile(t, w, PI + 'Profile.', (aadhaar) => /^\d{12}$/.test(aadhaar)));

  group('bankAccountDtls', () => {
    const seen = new Set<string>();
    const key = (src: Record<string, unknown>) => `${String(src['ifsccode'] ?? '').toUpperCase()}|${String(src['bankAccountNo'] ?? '')}`;
    for (const holder of ['bankAccountDtls', 'lastFiledITR.bankAccountDtls']) {
      const fromLast = holder !== 'bankAccountDtls';
      w.list(read(holder), holder).forEach((item, i) => {
        if (!item) return;
        const path = `${holder}.${i}.addtnlBankDetails`;
        // An account the current list already holds is not listed a second time.
        const notListed = (e: Record<string, unknown>) => !fromLast || !seen.has(key(e));
        rows(BANK, path, (r) => {
          r.copy('BankName', 'bankName');
          r.copy('IFSCCode', 'ifsccode');
          r.copy('UseForRefund', 'useForRefund');
          r.copy('AccountType', 'AccountType');
          r.copy('BankAccountNo', 'bankAccountNo');
          if (!fromLast) seen.add(key(r.src));
        }, item['addtnlBankDetails'], notListed);
      });
    }
  });

  group('personalInfo.address', () => {
    const a = PI + 'Contact.Address.AddressDetails.';
    for (const f of ['RoadOrStreet', 'StateCode', 'ZipCode', 'CountryCode', 'ResidenceName', 'ResidenceNo', 'CityOrTownOrDistrict', 'LocalityOrArea', 'PinCode']) {
      w.copySame(a + f, 'personalInfo.address.', f);
    }
    const c = PI + 'Contact.ContactDetails.';
    w.copy(c + 'EmailAddressSec', 'personalInfo.address.emailAddressSecondary');
    w.copy(c + 'Mobile_No1.MobileNo', 'personalInfo.address.mobileNo');
    w.copy(c + 'Mobile_No2.MobileNoSec', 'personalInfo.address.mobileNoSec');
    w.copy(c + 'Phone.PhoneNo', 'personalInfo.address.phone.phoneNo');
    w.copy(c + 'Phone.STDcode', 'personalInfo.address.phone.stDcode');
    w.copy(c + 'EmailAddress', 'personalInfo.address.emailAddress');
  });

  group('deductions', () => {
    const loans = (table: string, path: string, fields: string[]) => rows(VIA + table, path, (r) => r.same(...fields));
    const keep = (id: string, path: string, key: string) => {
      copyKeep(VIA + id, path, key);
      if (!g.has(key)) g.set(key, undefined);
    };
    keep('Sec80CCD1.UsrSection80CCDEmployeeOrSE', Q24 + 'section80CCDEmployeeOrSE', 'Sec80CCD1');
    loans('Sec80EEB.Schedule80EEB.Schedule80EEBDtls', 'lastFiledITR.schedule80EEB.schedule80EEBDtls', [
      'LoanTknFrom', 'TotalLoanAmt', 'VehicleRegNo', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo',
    ]);
    rows(VIA + 'Sec80G.Schedule80GAllinOne.DoneeWithPan', 'Schedule80G.Don50PercentApprReqd.DoneeWithPan', donee50YRow);
    keep('Sec80TTA.UsrSection80TTA', Q24 + 'section80TTA', 'Sec80TTA');
    keep('Sec80TTB.UsrSection80TTB', 'insights.UsrDeductUndChapVIAType.Section80TTB', 'Sec80TTB');
    w.copy(VIA + 'Sec80U.Schedule80U.DeductionAmount', LAST_VIA + 'section80U');
    w.copy(VIA + 'Sec80U.Schedule80U.NatureOfDisability', LAST_VIA + 'section80UUsrType');
    keep('Sec80CCC.UsrSection80CCC', Q24 + 'section80CCC', 'Sec80CCC');
    keep('Sec80CCD1B.UsrSection80CCD1B', Q24 + 'section80CCD1B', 'Sec80CCD1B');
    const h = VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
    w.copy(h + 'ParentsSeniorCitizenFlag', 'lastFiledITR.schedule80D.Sec80DSelfFamSrCtznHealth.ParentSeniorCitizenFlag');
    w.copy(h + 'SeniorCitizenFlag', 'lastFiledITR.schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag');
    w.copy(VIA + 'Sec80E.UsrSection80E', Q24 + 'section80E');
    loans('Sec80E.Schedule80E.Schedule80EDtls', 'lastFiledITR.schedule80E.schedule80EDtls', [
      'LoanTknFrom', 'TotalLoanAmt', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo',
    ]);
    loans('Sec80EEA.Schedule80EEA.Schedule80EEADtls', 'lastFiledITR.schedule80EEA.schedule80EEADtls', [
      'TotalLoanAmt', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'LoanTknFrom',
    ]);
    w.copy(VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal', 'lastFiledITR.schedule80EEA.propStmpDtyVal');
    w.copy(VIA + 'Sec80GG.Form10BAAckNum', 'Form10BA.Form10BAAckNum');
    keep('Sec80C.UsrSection80C', Q24 + 'section80C', 'Sec80C');
    keep('Sec80CCD2.UsrSection80CCDEmployer', Q24 + 'section80CCDEmployer', 'Sec80CCD2');
    w.copy(VIA + 'Sec80DDB.Section80DDBUsrType', LAST_VIA + 'section80DDBUsrType');
    keep('Sec80DDB.UsrSection80DDB', LAST_VIA + 'section80DDB', 'Sec80DDB');
    loans('Sec80EE.Schedule80EE.Schedule80EEDtls', 'lastFiledITR.schedule80EE.schedule80EEDtls', [
      'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo', 'LoanTknFrom', 'TotalLoanAmt',
    ]);
  });

  group('form10E', () => w.copy('Total_Tax_Liability.Computatin_of_Tax.Section89', 'form10E.TaxComputation.section89'));

  group('verification', () => copyVerification(w));

  return { skipped };
}

/** The form's pre-fill service: one call per pre-fill start, on the registered engine's target. */
export const PrefillITR4 = {
  importPrefillITR4: importPrefillITR4,
};
