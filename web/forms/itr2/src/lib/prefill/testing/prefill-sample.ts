// A pre-fill document as the portal hands it out for a resident salaried
// taxpayer with two employers, let-out houses, foreign income with tax paid
// abroad, a fund's pass-through income, losses of earlier years and credit of
// alternative minimum tax brought forward.
export const PREFILL_SAMPLE_ITR2 = {
  personalInfo: {
    pan: 'AKRPN4321L',
    aadhaarCardNo: 'NDU2Nzg5MDEyMzQ1', // 456789012345
    dob: '1979-11-03',
    status: 'I',
    assesseeName: { firstName: 'Nandini', middleName: 'R', surNameOrOrgName: 'Iyer' },
    address: {
      residenceNo: '7',
      residenceName: 'Sagar Heights',
      roadOrStreet: 'Linking Road',
      localityOrArea: 'Bandra West',
      cityOrTownOrDistrict: 'Mumbai',
      stateCode: '19',
      countryCode: '91',
      pinCode: 400050,
      countryCodeMobile: 91,
      mobileNo: 9820012345,
      emailAddress: 'nandini.iyer@example.in',
      emailAddressSecondary: 'n.iyer@example.org',
      phone: { stDcode: 22, phoneNo: '26401234' },
    },
    filingStatus: { residentialStatus: 'RES', LEIDtls: { LEINumber: '335800ABCDEFGH123456', ValidUptoDate: '2027-03-31' } },
    portugeseCC5A: 'N',
  },
  filingStatus: {
    clauseiv7provisio139i: 'Y',
    clauseiv7provisio139iDtls: [
      { clauseiv7provisio139iNature: 'YES', clauseiv7provisio139iAmount: 120000 },
      { clauseiv7provisio139iNature: 'NO', clauseiv7provisio139iAmount: 0 },
    ],
    seventhProvisio139: 'Y',
  },
  assesseeRep: { repName: 'Arvind Iyer', repCapacity: 'G', repEmailID: 'arvind.iyer@example.in', repMobileNo: 9820054321, countryCodeRepMobileNo: 91 },
  verification: {
    capacity: 'S',
    declaration: { assesseeVerName: 'Nandini R Iyer', fatherName: 'Raghavan Iyer', assesseeVerPAN: 'AKRPN4321L' },
  },
  bankAccountDtls: [
    {
      addtnlBankDetails: [
        { ifsccode: 'ICIC0000104', bankName: 'ICICI BANK', bankAccountNo: '010401556677', AccountType: 'SB', useForRefund: 'true' },
        { ifsccode: 'UBIN0531111', bankName: 'UNION BANK OF INDIA', bankAccountNo: '531102010001234', AccountType: 'CA', useForRefund: 'false' },
      ],
    },
  ],
  lastFiledITR: {
    assetOutIndiaFlag: 'YES',
    heldUnlistedEqShrPrYrFlg: 'Y',
    compDirectorPrvYrFlg: 'N',
    benefitUs115HFlg: 'N',
    filingStatus: { ResidentialStatus: 'RES' },
    heldUnlistedEqShrPrYr: {
      heldUnlistedEqShrPrYrDtls: [
        { companyType: 'D', nameOfCompany: 'Konkan Spices Pvt Ltd', pan: 'AAACK1234C', opngBalNumberOfShares: 500, opngBalCostOfAcquisition: 50000 },
      ],
    },
    bankAccountDtls: [{ addtnlBankDetails: [{ ifsccode: 'SBIN0000300', bankAccountNo: '10987654321', useForRefund: 'false' }] }],
    foreignBankDetails: [],
    scheduleEA10_13A: { placeofwork: 'M' },
    usrDeductUndChapVIAType: { section80U: 0 },
    scheduleHP: {
      propertyDetails: [
        {
          ifLetOut: 'L',
          propCoOwnedFlg: 'YES',
          asseseeShareProperty: 60,
          addressDetailWithZipCode: {
            addrDetail: '14 Palm Grove, Juhu',
            cityOrTownOrDistrict: 'Mumbai',
            stateCode: '19',
            countryCode: '91',
            pinCode: 400049,
          },
          tenantDetails: [{ nameofTenant: 'Rohit Shah', panTANofTenant: 'BQSPS6789K' }],
          coOwners: [{ nameCoOwner: 'Arvind Iyer', panCoOwner: 'AAZPI7654M', percentShareProperty: 40 }],
          rentdetails: {
            section24B: {
              section24BDtls: [
                { loanTknFrom: 'B', bankOrInstnName: 'HDFC BANK', loanAccNoOfBankOrInstnRefNo: 'HL0045122', dateofLoan: '2016-06-10', totalLoanAmt: 4500000 },
              ],
            },
          },
        },
        {
          ifLetOut: 'S',
          propCoOwnedFlg: 'NO',
          asseseeShareProperty: 100,
          addressDetailWithZipCode: { addrDetail: 'Flat 3, Lake View, Thane', cityOrTownOrDistrict: 'Thane', stateCode: '19', countryCode: '91', pinCode: 400601 },
        },
      ],
    },
    schedule80E: {
      schedule80EDtls: [{ loanTknFrom: 'B', bankOrInstnName: 'STATE BANK OF INDIA', loanAccNoOfBankOrInstnRefNo: 'EDU778812', dateofLoan: '2021-07-01', totalLoanAmt: 800000 }],
    },
    schedule80D: { Sec80DSelfFamSrCtznHealth: { SeniorCitizenFlag: 'N', ParentSeniorCitizenFlag: 'Y' } },
    scheduleAMTC: {
      scheduleAMTCDtls: [
        { assYr: '2022-23', gross: 18000, amtCreditSetOfEy: 0 },
        { assYr: '2019-20', gross: 25000, amtCreditSetOfEy: 10000 },
        { assYr: '2022-23', gross: 999, amtCreditSetOfEy: 0 },
      ],
    },
    scheduleFA: {
      detailsForiegnBank: [
        {
          countryCode: '2',
          countryName: 'UNITED STATES OF AMERICA',
          bankname: 'First Coast Bank',
          addressOfBank: '200 Main St, Austin TX',
          zipCode: '73301',
          foreignAccountNumber: '5500112233',
          ownerStatus: 'OWNER',
          accOpenDate: '2019-05-14',
          peakBalanceDuringYear: 850000,
          closingBalance: 610000,
        },
      ],
    },
  },
  form24q: {
    salaries: {
      salary: [
        {
          nameOfEmployer: 'Coastal Analytics Pvt Ltd',
          tANofEmployer: 'MUMC12345D',
          addressDetail: { addDetail: 'Tower B, BKC', cityOrTownOrDistrict: 'Mumbai', stateCode: '19', pinCode: 400051 },
          salarys: {
            natureOfSalary: { othersIncDtls: [{ natureDesc: '1', othAmount: 1450000 }] },
            natureOfPerquisites: { othersIncDtls: [{ natureDesc: '1', othAmount: 36000 }] },
            natureOfProfitInLieuOfSalary: { othersIncDtls: [] },
          },
        },
        {
          nameOfEmployer: 'Harbour Systems Ltd',
          tANofEmployer: 'MUMH54321E',
          addressDetail: { addDetail: 'Plot 9, MIDC Andheri East', cityOrTownOrDistrict: 'Mumbai', stateCode: '19', pinCode: 400093 },
          salarys: {
            natureOfSalary: { othersIncDtls: [{ natureDesc: '1', othAmount: 380000 }] },
            natureOfPerquisites: { othersIncDtls: [] },
            natureOfProfitInLieuOfSalary: { othersIncDtls: [{ natureDesc: '3', othAmount: 50000 }] },
          },
        },
      ],
    },
    allwncExemptUs10DtlsType: [
      { salNatureDesc: '10(13A)', salOthAmount: 96000 },
      { salNatureDesc: '10(5)', salOthAmount: 24000 },
    ],
    incomeDeductions: { professionalTaxUs16Iii: 2500, deductionUs16Ia: 50000, entertainmentAlw16Ii: 0 },
    scheduleEA10_13A: { actlHRARecv: 240000 },
    usrDeductUndChapVIAType: { section80CCDEmployeeOrSE: 60000, section80CCC: 0, section80CCDEmployer: 72000, section80CCD1B: 50000, section80TTA: 8400 },
    intrstFrmSavingBank: 8400,
  },
  form26as: {
    tdsOnSalaries: {
      tdsOnSalary: [
        { employerOrDeductorOrCollectDetl: { tan: 'MUMC12345D', employerOrDeductorOrCollecterName: 'COASTAL ANALYTICS PVT LTD' }, incChrgSal: 1436000, totalTDSSal: 210000 },
        { employerOrDeductorOrCollectDetl: { tan: 'MUMH54321E', employerOrDeductorOrCollecterName: 'HARBOUR SYSTEMS LTD' }, incChrgSal: 430000, totalTDSSal: 21000 },
      ],
    },
    tdsOnOthThanSals: {
      tdSonOthThanSal: [
        { employerOrDeductorOrCollectDetl: { tan: 'MUMI09876F' }, sectionCode: '4IA', grossAmount: 3200000, headOfIncome: 'CG', TDSCreditName: 'S', taxDeductCreditDtls: { taxDeductedOwnHands: 32000, taxClaimedOwnHands: 32000 } },
        { employerOrDeductorOrCollectDetl: { tan: 'MUMS11223G' }, sectionCode: '94A', grossAmount: 62000, headOfIncome: 'OS', TDSCreditName: 'S', taxDeductCreditDtls: { taxDeductedOwnHands: 6200, taxClaimedOwnHands: 6200 } },
        { employerOrDeductorOrCollectDetl: { tan: 'MUME44556H' }, sectionCode: '2AA', grossAmount: 90000, headOfIncome: 'OS', TDSCreditName: 'S', taxDeductCreditDtls: { taxDeductedOwnHands: 9000, taxClaimedOwnHands: 9000 } },
      ],
    },
    scheduleTDS3Dtls: {
      tds3Details: [
        { panOfTenant: 'BQSPS6789K', sectionCode: '4IA', grossAmount: 2500000, HeadOfIncome: 'NA', TDSCreditName: 'S', taxDeductCreditDtls: { taxDeductedOwnHands: 25000, taxClaimedOwnHands: 25000 } },
        { panOfTenant: 'BQSPS6789K', sectionCode: 'BA1', grossAmount: 180000, HeadOfIncome: 'HP', TDSCreditName: 'S', taxDeductCreditDtls: { taxDeductedOwnHands: 3600, taxClaimedOwnHands: 3600 } },
      ],
    },
    scheduleTCS: {
      tcs: [{ employerOrDeductorOrCollectDetl: { tan: 'MUMT77889J' }, amtTCSClaimedThisYear: 35000, TCSCreditName: 'S' }],
    },
    taxPayments: {
      taxPayment: [
        { bsrCode: '0510308', dateDep: '2025-12-12', srlNoOfChaln: 22145, amt: 40000 },
        { bsrCode: '0510308', dateDep: '2026-03-14', srlNoOfChaln: 31877, amt: 25000 },
      ],
    },
    scheduleHP: {
      propertyDetails: [
        {
          grossRent: 300000,
          typeOfHP: 'L',
          tenantDetails: [{ nameOfTenant: 'Meera Kulkarni', panOfTenant: 'CKRPK2233Q' }],
        },
      ],
    },
    scheduleOS: {
      incOthThanOwnRaceHorse: {
        intrstFrmOthers: 12000,
        dividendOthThan22e: 18500,
        IncChrgblUs115BBJWin: 0,
      },
    },
    intrstFrmTermDeposit: 62000,
    IncrExpAggAmt2LkTrvFrgnCntryFlg: 'N',
    AmtSeventhProvisio139ii: 0,
  },
  form10E: { TaxComputation: { section89: 0 } },
  form67: {
    scheduleFSI: {
      scheduleFSIDtls: [
        {
          countryCode: '2',
          incOthSrc: { incFrmOutsideInd: 150000, taxPaidOutsideInd: 22500, taxPayableinInd: 46800, dtaaReliefUs90Or90A: '90' },
        },
      ],
    },
  },
  form64A: {
    SchedulePTI: { SchedulePTIDtls: [{ BusinessName: 'Western Realty Investment Trust', BusinessPAN: 'AAATW1234R', InvstmntCvrdUs115UA115UB: 'A' }] },
  },
  insights: { AmtSeventhProvisio139i: 0, DepAmtAggAmtExcd1CrPrYrFlg: 'N', scheduleOS: { incOthThanOwnRaceHorse: { rentFromMachPlantBldgs: 0 } } },
  ais: { ScheduleOS: { IncOthThanOwnRaceHorse: { UnExplndMoneyUs69A: 25000 } } },
  incDeductionsOthIncZXQ: [
    { othSrcNatureDesc: 'SAV', othSrcOthAmount: 8400 },
    { othSrcNatureDesc: 'TAX', othSrcOthAmount: 3150 },
  ],
  scheduleCFL: {
    CarryFwdLossDetail: [
      { AssessmentYear: '2025-26', DateOfFiling: '2025-07-28', HpLossCF: 40000, StcgLossCF: 0, LtcgLossCF: 75000, OthSrcLossRaceHorseCF: 0 },
      { AssessmentYear: '2023-24', DateOfFiling: '2023-07-25', HpLossCF: 0, StcgLossCF: 30000, LtcgLossCF: 0, OthSrcLossRaceHorseCF: 5000 },
      { AssessmentYear: '2019-20', DateOfFiling: '2019-08-20', HpLossCF: 0, StcgLossCF: 0, LtcgLossCF: 12000, OthSrcLossRaceHorseCF: 7000 },
      { AssessmentYear: '2017-18', DateOfFiling: '2017-07-31', HpLossCF: 90000, StcgLossCF: 0, LtcgLossCF: 0, OthSrcLossRaceHorseCF: 0 },
    ],
  },
  Schedule80G: {
    Don50PercentApprReqd: {
      DoneeWithPan: [
        {
          DoneeWithPanName: 'Seva Sadan Trust',
          DoneePAN: 'AAATS4455P',
          DoneeARN: 'AAATS4455PE20214',
          DonationAmtCash: 0,
          DonationAmtOtherMode: 20000,
          AddressDetail: { AddrDetail: '21 Hill Road', CityOrTownOrDistrict: 'Pune', StateCode: '19', PinCode: 411001 },
        },
      ],
    },
  },
  ScheduleESOP: { ScheduleESOP2425_Type: { TaxDeferredBFEarlierAY: 48000 } },
};
