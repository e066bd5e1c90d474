// Copies a pre-fill document into an emptied ITR-1 record. Pure: it works on
// a target that reads the document and writes the record, so it runs alone in
// tests and inside the page's registration alike.
//
// A bad part of the document (an undecodable Aadhaar number, a list that is
// not a list, an object where a single value belongs) is left out and named in
// `skipped`; the rest is still copied, and nothing here throws.
import {
  decodeBase64Text,
  isObject,
  lower1,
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

export { decodeBase64Text, tdsSectionCode };
export type { PrefillResult, PrefillTarget };

export const DUE_DATE = '2026-07-31';
/** Updated returns are not prepared with this form. */
export const UPDATED_RETURN_SECTION = 21;

const PI = 'Personal_Information.';
const FS = PI + 'FilingStatus.';
const GTI = 'Gross_Total_Income.ITR1_IncomeDeductions.';
const VIA = 'Total_Deductions.ScheduleVIA.';
const HP = GTI + 'Income_From_HP.PropertyDetails';
const OS = GTI + 'Income_From_OS.OthersIncDtlsOthSrc';
const SAL = GTI + 'Income_From_Salary.';
const Q24 = 'form24q.usrDeductUndChapVIAType.';
const LAST_VIA = 'lastFiledITR.usrDeductUndChapVIAType.';

const LOAN_FIELDS = ['LoanTknFrom', 'TotalLoanAmt', 'BankOrInstnName', 'DateofLoan', 'LoanAccNoOfBankOrInstnRefNo'];

export function importPrefillITR1(t: PrefillTarget): PrefillResult {
  const { skipped, w, g, rows, copyKeep, group } = prefillRun(t);

  group('verification', () => copyVerification(w));

  group('bankAccountDtls', () => {
    const bank = PI + 'Bank_Details.BankAccountDtls.AddtnlBankDetails';
    for (const holder of ['bankAccountDtls', 'lastFiledITR.bankAccountDtls']) {
      w.list(t.read(holder), holder).forEach((item, i) => {
        if (!item) return;
        rows(bank, `${holder}.${i}.addtnlBankDetails`, (r) => {
          r.same('BankAccountNo', 'BankName', 'UseForRefund');
          r.copy('IFSCCode', 'ifsccode');
          r.copy('AccountType', 'AccountType');
        }, item['addtnlBankDetails']);
      });
    }
  });

  group('personalInfo.address', () => {
    const a = PI + 'Contact.AddressDetails.Address.';
    for (const f of ['RoadOrStreet', 'StateCode', 'ZipCode', 'CityOrTownOrDistrict', 'ResidenceName', 'CountryCode', 'LocalityOrArea', 'PinCode', 'ResidenceNo']) {
      w.copySame(a + f, 'personalInfo.address.', f);
    }
    const c = PI + 'Contact.ContactDetails.';
    w.copy(c + 'EmailAddress', 'personalInfo.address.emailAddress');
    w.copy(c + 'EmailAddressSec', 'personalInfo.address.emailAddressSecondary');
    w.copy(c + 'Mobile_No1.MobileNo', 'personalInfo.address.mobileNo');
    w.copy(c + 'Mobile_No2.MobileNoSec', 'personalInfo.address.mobileNoSec');
  });

  group('lastFiledITR.employerCategory', () => w.copy(PI + 'EmployerCategory', 'lastFiledITR.employerCategory'));

  group('assesseeRep', () => {
    const r = FS + 'AssesseeRep.';
    w.copy(r + 'RepEmailID', 'assesseeRep.repEmailID');
    w.copy(r + 'RepName', 'assesseeRep.repName');
    w.copy(r + 'Repcontact.CountryCodeRepMobileNo', 'assesseeRep.countryCodeRepMobileNo');
    w.copy(r + 'Repcontact.RepMobileNo', 'assesseeRep.repMobileNo');
  });

  group('filingStatus', () => {
    w.copy(FS + 'IncrExpAggAmt2LkTrvFrgnCntryFlg', 'form26as.IncrExpAggAmt2LkTrvFrgnCntryFlg');
    t.write(FS + 'OptOutNewTaxRegime', 'N');
    t.write(FS + 'ReturnFileSec', prefillReturnFileSec(t, w, DUE_DATE, UPDATED_RETURN_SECTION));
    t.write(FS + 'ItrFilingDueDate', DUE_DATE);
    const d = FS + 'ReceiptDate.';
    w.copy(d + 'NoticeDateUnderSec', 'filingStatus.noticeDateUnderSec');
    w.copy(d + 'NoticeNo', 'filingStatus.uniqueNo');
    w.copy(d + 'OrigRetFiledDate', 'filingStatus.origRetFiledDate');
    w.copy(d + 'ReceiptNo', 'filingStatus.receiptNo');
    w.copy(FS + 'SeventhProvisio139', 'filingStatus.SeventhProvisio139');
    w.copy(FS + 'Clauseiv7provisio139i', 'filingStatus.clauseiv7provisio139i');
    // Row i of the statement stays row i: a row answered "NO" leaves a gap.
    const path = 'filingStatus.clauseiv7provisio139iDtls';
    w.list(t.read(path), path).forEach((src, i) => {
      if (!src || src['clauseiv7provisio139iNature'] !== 'YES') return;
      const id = `${FS}Clauseiv7provisio139iDtls.${i}.`;
      t.write(id + 'Clauseiv7provisio139iNature', '1');
      w.put(id + 'Clauseiv7provisio139iAmount', src['clauseiv7provisio139iAmount'], `${path}.${i}.clauseiv7provisio139iAmount`);
    });
    w.copy(FS + 'AmtSeventhProvisio139ii', 'form26as.AmtSeventhProvisio139ii');
  });

  group('assesseeRep', () => {
    t.write(FS + 'AsseseeRepFlg', representativeGiven(t, ['repName', 'repEmailID', 'countryCodeRepMobileNo', 'repMobileNo']) ? 'Y' : 'N');
  });

  group('personalInfo', () => copyProfile(t, w, PI + 'Profile.'));

  group('form10E', () => w.copy('Total_Tax_Liability.Computatin_of_Tax.Section89', 'form10E.TaxComputation.section89'));

  group('scheduleHP', () => {
    const typeOfHP = t.read('lastFiledITR.typeOfHP');
    const letOut = (r: Row) => {
      if (typeOfHP !== undefined && typeOfHP !== null) r.fixed('IfLetOut', typeOfHP);
    };
    // The engine tops the last-filed list up with statement properties; those
    // come in once, below, as statement rows, so they are cut off here.
    const lastPath = 'lastFiledITR.scheduleHP.propertyDetails';
    const fromStatement = t.read('form26as.scheduleHP.propertyDetails');
    let lastRows = t.read(lastPath);
    if (Array.isArray(lastRows) && Array.isArray(fromStatement)) lastRows = lastRows.slice(0, Math.max(0, lastRows.length - fromStatement.length));
    rows(HP, lastPath, (r) => {
      for (const f of ['CityOrTownOrDistrict', 'CountryCode', 'PinCode', 'StateCode', 'ZipCode', 'AddrDetail']) {
        const a = r.src['addressDetailWithZipCode'];
        const name = isObject(a) && a[lower1(f)] === undefined && a[f] !== undefined ? f : lower1(f);
        r.copy(`AddressDetailWithZipCode.${f}`, `addressDetailWithZipCode.${name}`);
      }
      r.rows('CoOwners', 'coOwners', (c) => {
        c.same('NameCoOwner');
        c.copy('PAN_CoOwner', 'panCoOwner');
        c.same('PercentShareProperty');
        c.copy('Aadhaar_CoOwner', 'aadhaarCoOwner');
      });
      r.same('PropCoOwnedFlg', 'PropertyOwner', 'AsseseeShareProperty');
      r.rows('Rentdetails.ScheduleUs24B.ScheduleUs24BDtls', 'rentdetails.section24B.section24BDtls', (l) => l.same(...LOAN_FIELDS));
      r.rows('TenantDetails', 'tenantDetails', (x) => {
        x.copy('AadhaarofTenant', 'AadhaarofTenant');
        x.copy('NameofTenant', 'nameOfTenant');
        x.copy('PANTANofTenant', 'panTANofTenant');
        x.copy('PANofTenant', 'panOfTenant');
      });
      r.copy('IfLetOut', 'ifLetOut');
      letOut(r);
    }, lastRows);
    rows(HP, 'form26as.scheduleHP.propertyDetails', (r) => statementPropertyRow(r, typeOfHP));
  });

  group('form26as.incomeDeductionsOthersInc', () => {
    rows(OS, 'form26as.incomeDeductionsOthersInc', (r) => {
      r.same('OthSrcOthAmount', 'OthSrcNatureDesc');
      if (r.value('OthSrcNatureDesc') === 'DIV') dividendInFirstWindow(r);
    });
  });

  group('incDeductionsOthIncZXQ', () => rows(OS, 'incDeductionsOthIncZXQ', (r) => r.same('OthSrcNatureDesc', 'OthSrcOthAmount')));

  group('form24q.allwncExemptUs10DtlsType', () => {
    rows(SAL + 'AllwncExemptUs10Dtls', 'form24q.allwncExemptUs10DtlsType', exemptAllowanceRow(g, false));
  });

  group('form24q.incomeDeductions', () => {
    const inc = 'form24q.incomeDeductions.';
    const pairs: Array<[string, string, number]> = [
      ['DeductionUs16ia', 'deductionUs16Ia', 4],
      ['EntertainmentAlw16ii', 'entertainmentAlw16Ii', 5],
      ['PerquisitesValue', 'perquisitesValue', 2],
      ['Salary', 'salary', 1],
      ['ProfessionalTaxUs16iii', 'professionalTaxUs16Iii', 6],
      ['ProfitsInSalary', 'profitsInSalary', 3],
    ];
    for (const [field, src, n] of pairs) copyKeep(SAL + field, inc + src, `salary_warning${n}`);
    w.copy(SAL + 'ScheduleEA10_13A.ActlHRARecv', 'form24q.scheduleEA10_13A.actlHRARecv');
    w.copy(SAL + 'ScheduleEA10_13A.Placeofwork', 'lastFiledITR.scheduleEA10_13A.placeofwork');
  });

  group('form26as.scheduleTDS3Dtls', () => {
    rows('Tax_Paid.ScheduleTDS3Dtls.TDS3Details', 'form26as.scheduleTDS3Dtls.tds3Details', (r) => {
      r.copy('GrsRcptToTaxDeduct', 'grossAmount');
      r.copy('NameOfTenant', 'nameOfTenant');
      r.copy('PANofTenant', 'panOfTenant');
      r.copy('TDSClaimed', 'taxDeductCreditDtls.taxClaimedOwnHands');
      r.copy('TDSDeducted', 'taxDeductCreditDtls.taxDeductedOwnHands');
      if (r.src['sectionCode'] !== undefined) r.fixed('TDSSection', tdsSectionCode(r.src['sectionCode'], 'tenant'));
      r.fixed('DeductedYr', '2025');
    });
  });

  const deductor = deductorRow;

  group('form26as.tdsOnOthThanSals', () => {
    rows('Tax_Paid.TDSonOthThanSals.TDSonOthThanSal', 'form26as.tdsOnOthThanSals.tdSonOthThanSal', (r) => {
      r.copy('AmtForTaxDeduct', 'grossAmount');
      r.copy('ClaimOutOfTotTDSOnAmtPaid', 'taxDeductCreditDtls.taxClaimedOwnHands');
      r.fixed('DeductedYr', '2025');
      deductor(r);
      if (r.src['sectionCode'] !== undefined) r.fixed('TDSSection', tdsSectionCode(r.src['sectionCode'], 'other'));
      r.copy('TotTDSOnAmtPaid', 'taxDeductCreditDtls.taxDeductedOwnHands');
    });
  });

  group('form26as.tdsOnSalaries', () => {
    rows('Tax_Paid.TDSonSalaries.TDSonSalary', 'form26as.tdsOnSalaries.tdsOnSalary', salaryTdsRow);
  });

  group('form26as.taxPayments', () => {
    rows('Tax_Paid.TaxPayments.TaxPayment', 'form26as.taxPayments.taxPayment', taxPaymentRow);
  });

  group('form26as.scheduleTCS', () => {
    rows('Tax_Paid.ScheduleTCS.TCS', 'form26as.scheduleTCS.tcs', (r) => {
      r.copy('AmtTCSClaimedThisYear');
      r.copy('AmtTaxCollected', 'amtfrm26AS');
      r.fixed('CollectedYr', '2025');
      deductor(r);
      r.copy('TotalTCS', 'amtTCSClaimedThisYear');
    });
  });

  group('form24q.usrDeductUndChapVIAType', () => {
    copyKeep(VIA + 'Sec80CCC.UsrSection80CCC', Q24 + 'section80CCC', 'Sec80CCC');
    copyKeep(VIA + 'Sec80CCD1.UsrSection80CCDEmployeeOrSE', Q24 + 'section80CCDEmployeeOrSE', 'Sec80CCD1');
  });

  group('Schedule80G', () => {
    rows(VIA + 'Sec80G.Schedule80GAllinOne.DoneeWithPan', 'Schedule80G.Don50PercentApprReqd.DoneeWithPan', donee50YRow);
  });

  group('deductions', () => {
    w.copy(VIA + 'Sec80GG.Form10BAAckNum', 'Form10BA.Form10BAAckNum');
    w.copy(VIA + 'Sec80U.Schedule80U.NatureOfDisability', LAST_VIA + 'section80UUsrType');
    copyKeep(VIA + 'Sec80CCD2.UsrSection80CCDEmployer', Q24 + 'section80CCDEmployer', 'Sec80CCD2');
    copyKeep(VIA + 'Sec80E.UsrSection80E', Q24 + 'section80E', 'Sec80E');
  });

  const loans = (table: string, path: string, extra: string[] = []) =>
    group(path, () => rows(table, path, (r) => r.same(...LOAN_FIELDS, ...extra)));
  const loanRow = (r: Row) => r.same(...LOAN_FIELDS);

  group('lastFiledITR.schedule80E', () => {
    rows(VIA + 'Sec80E.Schedule80E.Schedule80EDtls', 'lastFiledITR.schedule80E.schedule80EDtls', loanRow);
    w.copy(VIA + 'Sec80E.Schedule80E.TotalInterestPaid', Q24 + 'section80E');
  });

  group('lastFiledITR.schedule80EEA', () => {
    w.copy(VIA + 'Sec80EEA.Schedule80EEA.PropStmpDtyVal', 'lastFiledITR.schedule80EEA.propStmpDtyVal');
    rows(VIA + 'Sec80EEA.Schedule80EEA.Schedule80EEADtls', 'lastFiledITR.schedule80EEA.schedule80EEADtls', loanRow);
  });

  group('deductions', () => {
    copyKeep(VIA + 'Sec80CCD1B.UsrSection80CCD1B', Q24 + 'section80CCD1B', 'Sec80CCD1B');
    const h = VIA + 'Sec80D.Schedule80D.Sec80DSelfFamSrCtznHealth.';
    w.copy(h + 'SeniorCitizenFlag', 'lastFiledITR.schedule80D.Sec80DSelfFamSrCtznHealth.SeniorCitizenFlag');
    w.copy(h + 'ParentsSeniorCitizenFlag', 'lastFiledITR.schedule80D.Sec80DSelfFamSrCtznHealth.ParentSeniorCitizenFlag');
  });

  loans(VIA + 'Sec80EE.Schedule80EE.Schedule80EEDtls', 'lastFiledITR.schedule80EE.schedule80EEDtls');

  group('deductions', () => {
    copyKeep(VIA + 'Sec80TTB.UsrSection80TTB', Q24 + 'section80TTB', 'Sec80TTB');
    copyKeep(VIA + 'Sec80C.UsrSection80C', Q24 + 'section80C', 'Sec80C');
    w.copy(VIA + 'Sec80DDB.Section80DDBUsrType', LAST_VIA + 'section80DDBUsrType');
    copyKeep(VIA + 'Sec80DDB.UsrSection80DDB', LAST_VIA + 'section80DDB', 'Sec80DDB');
  });

  loans(VIA + 'Sec80EEB.Schedule80EEB.Schedule80EEBDtls', 'lastFiledITR.schedule80EEB.schedule80EEBDtls', ['VehicleRegNo']);

  group('deductions', () => copyKeep(VIA + 'Sec80TTA.UsrSection80TTA', Q24 + 'section80TTA', 'Sec80TTA'));

  return { skipped };
}
