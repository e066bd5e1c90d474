// A small pre-fill document of a professional with a presumptive practice, a
// salary, one property filed last year and two on the statement, TDS and TCS
// with statement section codes, two bank sources and one donation.
export const PREFILL_SAMPLE_ITR4 = {
  personalInfo: {
    pan: 'ABCPR1234K',
    aadhaarCardNo: 'MzQ1Njc4OTAxMjM0', // 345678901234
    dob: '1980-02-10',
    assesseeName: { firstName: 'Ravi', middleName: 'K', surNameOrOrgName: 'Rao' },
    address: {
      residenceNo: '4',
      residenceName: 'Sai Nilayam',
      roadOrStreet: 'Park Road',
      localityOrArea: 'Banjara Hills',
      cityOrTownOrDistrict: 'Hyderabad',
      stateCode: '36',
      countryCode: '91',
      pinCode: 500034,
      emailAddress: 'ravi.rao@example.in',
      mobileNo: 9848012345,
      phone: { phoneNo: '23456789', stDcode: 40 },
    },
  },
  filingStatus: {
    SeventhProvisio139: 'Y',
    clauseiv7provisio139i: 'Y',
    clauseiv7provisio139iDtls: [
      { clauseiv7provisio139iNature: 'YES', clauseiv7provisio139iAmount: 60000 },
      { clauseiv7provisio139iNature: 'NO', clauseiv7provisio139iAmount: 10 },
      { clauseiv7provisio139iNature: 'YES', clauseiv7provisio139iAmount: 2500000 },
    ],
  },
  assesseeRep: {},
  verification: {
    capacity: 'S',
    declaration: { assesseeVerName: 'Ravi K Rao', fatherName: 'Krishna Rao', assesseeVerPAN: 'ABCPR1234K' },
  },
  bankAccountDtls: [
    { addtnlBankDetails: [{ ifsccode: 'HDFC0000123', bankName: 'HDFC BANK', bankAccountNo: '50100123456789', AccountType: 'SB', useForRefund: 'true' }] },
    {
      addtnlBankDetails: [
        { ifsccode: 'SBIN0001234', bankName: 'STATE BANK OF INDIA', bankAccountNo: '30012345678', AccountType: 'SB', useForRefund: 'false' },
        { ifsccode: 'ICIC0000456', bankName: 'ICICI BANK', bankAccountNo: '000401234567', AccountType: 'CA', useForRefund: 'false' },
      ],
    },
  ],
  lastFiledITR: {
    employerCategory: 'OTH',
    natOfBus44ADA: [{ codeADA: '16019', nameOfBusiness: 'Rao Consulting', description: 'Engineering consultancy' }],
    goodsDtlsUs44AE: [{ regNumberGoodsCarriage: 'TS09AB1234', ownedLeasedHiredFlag: 'OWN', tonnageCapacity: 9, holdingPeriod: 12 }],
    turnoverGrsRcptForGSTIN: [{ gstinNo: '36ABCPR1234K1Z5' }],
    scheduleEA10_13A: { placeofwork: 'M' },
    scheduleHP: {
      propertyDetails: [
        {
          ifLetOut: 'S',
          propertyOwner: 'SE',
          propCoOwnedFlg: 'YES',
          asseseeShareProperty: 60,
          addressDetailWithZipCode: { addrDetail: 'Flat 4, Sai Nilayam', cityOrTownOrDistrict: 'Hyderabad', stateCode: '36', countryCode: '91', pinCode: 500034 },
          coOwners: [{ nameCoOwner: 'Lata Rao', panCoOwner: 'ABCPL1234M', percentShareProperty: 40 }],
          rentdetails: { section24B: { section24BDtls: [{ loanTknFrom: 'B', bankOrInstnName: 'HDFC BANK', loanAccNoOfBankOrInstnRefNo: 'HL123456', dateofLoan: '2019-06-01', totalLoanAmt: 2500000 }] } },
        },
      ],
    },
    bankAccountDtls: [{ addtnlBankDetails: [{ ifsccode: 'UTIB0000789', bankName: 'AXIS BANK', bankAccountNo: '917010012345678', AccountType: 'SB', useForRefund: 'false' }] }],
    usrDeductUndChapVIAType: { section80DDB: 40000, section80DDBUsrType: '1' },
  },
  form24q: {
    incomeDeductions: { salary: 450000, perquisitesValue: 12000, profitsInSalary: 0, deductionUs16Ia: 75000, professionalTaxUs16Iii: 2400 },
    scheduleEA10_13A: { actlHRARecv: 120000 },
    allwncExemptUs10DtlsType: [{ salNatureDesc: '10(5)', salOthAmount: 18000 }],
    usrDeductUndChapVIAType: { section80C: 150000, section80TTA: 8000 },
  },
  form26as: {
    persumptiveInc44ADA: { grsReceipt: 1200000 },
    grsTrnOverAnyOthMode: 950000,
    scheduleHP: {
      propertyDetails: [
        { grossRent: 120000, tenantDetails: [{ nameOfTenant: 'Anil Kumar', panOfTenant: 'AAKPK1234C' }] },
        { grossRent: 0, typeOfHP: 'S' },
      ],
    },
    incomeDeductionsOthersInc: [
      { othSrcNatureDesc: 'SAV', othSrcOthAmount: 6200 },
      { othSrcNatureDesc: 'DIV', othSrcOthAmount: 5000 },
    ],
    taxPayments: {
      taxPayment: [
        { bsrCode: '0510308', dateDep: '2025-09-14', amt: 15000 },
        { bsrCode: '0510308', dateDep: '2026-03-14', srlNoOfChaln: 21345, amt: 25000 },
      ],
    },
    scheduleTCS: {
      tcs: [{ employerOrDeductorOrCollectDetl: { tan: 'HYDM12345B', employerOrDeductorOrCollecterName: 'MOTORS LTD' }, amtfrm26AS: 1000, amtTCSClaimedThisYear: 700 }],
    },
    tdsOnOthThanSals: {
      tdSonOthThanSal: [
        { employerOrDeductorOrCollectDetl: { tan: 'HYDA12345C' }, sectionCode: '9IA', grossAmount: 12345.67, headOfIncome: 'NA', taxDeductCreditDtls: { taxDeductedOwnHands: 1234, taxClaimedOwnHands: 1234 } },
        { employerOrDeductorOrCollectDetl: { tan: 'HYDA12345C' }, sectionCode: '4IA', grossAmount: 50000, headOfIncome: 'BP', taxDeductCreditDtls: { taxDeductedOwnHands: 500, taxClaimedOwnHands: 500 } },
        { employerOrDeductorOrCollectDetl: { tan: 'HYDB12345D' }, sectionCode: 'BA1', grossAmount: 80000, taxDeductCreditDtls: { taxDeductedOwnHands: 800, taxClaimedOwnHands: 800 } },
        { employerOrDeductorOrCollectDetl: { tan: 'HYDB12345D' }, sectionCode: '193', grossAmount: 20000, taxDeductCreditDtls: { taxDeductedOwnHands: 2000, taxClaimedOwnHands: 2000 } },
      ],
    },
    scheduleTDS3Dtls: {
      tds3Details: [
        { panOfTenant: 'AAKPK1234C', sectionCode: '9IA', grossAmount: 240000, HeadOfIncome: 'NA', taxDeductCreditDtls: { taxDeductedOwnHands: 4800, taxClaimedOwnHands: 4800 } },
        { panOfTenant: 'AAKPK1234C', sectionCode: '4IA', grossAmount: 10000, HeadOfIncome: 'HP', taxDeductCreditDtls: { taxDeductedOwnHands: 200, taxClaimedOwnHands: 200 } },
        { panOfTenant: 'AAKPK1234C', sectionCode: 'BA1', grossAmount: 10000, taxDeductCreditDtls: { taxDeductedOwnHands: 100, taxClaimedOwnHands: 100 } },
        { panOfTenant: 'AAKPK1234C', sectionCode: '193', grossAmount: 10000, taxDeductCreditDtls: { taxDeductedOwnHands: 100, taxClaimedOwnHands: 100 } },
      ],
    },
    tdsOnSalaries: {
      tdsOnSalary: [{ employerOrDeductorOrCollectDetl: { tan: 'HYDE12345F', employerOrDeductorOrCollecterName: 'DECCAN WORKS LTD' }, incChrgSal: 450000, totalTDSSal: 9000 }],
    },
    IncrExpAggAmt2LkTrvFrgnCntryFlg: 'N',
  },
  incDeductionsOthIncZXQ: [{ othSrcNatureDesc: 'DIV', othSrcOthAmount: 700 }],
  insights: { DepAmtAggAmtExcd1CrPrYrFlg: 'N', AmtSeventhProvisio139i: 60000 },
  Form10IEA: { f10IEACurrAYOldRegime: 'N', form10IEAEarlierAYOldRegime: 'N' },
  Schedule80G: {
    Don50PercentApprReqd: {
      DoneeWithPan: [
        {
          DoneeWithPanName: 'HELPAGE TRUST',
          DoneePAN: 'AAATH1234Q',
          DoneeARN: 'AAATH1234QE20214',
          DonationAmtCash: 0,
          DonationAmtOtherMode: 10000,
          AddressDetail: { AddrDetail: '1 Trust Road', CityOrTownOrDistrict: 'Hyderabad', StateCode: '36', PinCode: 500001 },
        },
      ],
    },
  },
  form10E: { TaxComputation: { section89: 3200 } },
};
