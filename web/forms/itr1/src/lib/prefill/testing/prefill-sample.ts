// A pre-fill document as the portal hands it out for a salaried taxpayer with
// a let-out house, bank interest, a dividend, one donation and relief u/s 89.
export const PREFILL_SAMPLE = {
  personalInfo: {
    pan: 'ABCPK1234F',
    aadhaarCardNo: 'MjM0NTY3ODkwMTI0', // 234567890124
    dob: '1985-04-12',
    assesseeName: { firstName: 'Kavita', middleName: 'S', surNameOrOrgName: 'Menon' },
    address: {
      residenceNo: '12B',
      residenceName: 'Lotus Apartments',
      roadOrStreet: 'MG Road',
      localityOrArea: 'Indiranagar',
      cityOrTownOrDistrict: 'Bengaluru',
      stateCode: '15',
      countryCode: '91',
      pinCode: 560038,
      emailAddress: 'kavita.menon@example.in',
      mobileNo: 9845012345,
    },
  },
  filingStatus: {
    clauseiv7provisio139i: 'N',
    clauseiv7provisio139iDtls: [],
  },
  assesseeRep: {},
  verification: {
    capacity: 'S',
    declaration: { assesseeVerName: 'Kavita S Menon', fatherName: 'Suresh Menon', assesseeVerPAN: 'ABCPK1234F' },
  },
  bankAccountDtls: [
    {
      addtnlBankDetails: [
        { ifsccode: 'HDFC0000123', bankName: 'HDFC BANK', bankAccountNo: '50100123456789', AccountType: 'SB', useForRefund: 'true' },
        { ifsccode: 'SBIN0001234', bankName: 'STATE BANK OF INDIA', bankAccountNo: '30012345678', AccountType: 'SB', useForRefund: 'false' },
      ],
    },
  ],
  lastFiledITR: {
    employerCategory: 'OTH',
    bankAccountDtls: [],
    scheduleHP: {
      propertyDetails: [
        {
          ifLetOut: 'L',
          propertyOwner: 'SE',
          propCoOwnedFlg: 'NO',
          asseseeShareProperty: 100,
          addressDetailWithZipCode: {
            addrDetail: '44 Lake View Road',
            cityOrTownOrDistrict: 'Mysuru',
            stateCode: '15',
            countryCode: '91',
            pinCode: 570001,
          },
          tenantDetails: [{ nameOfTenant: 'Ravi Kumar', panOfTenant: 'BCDPR2345G' }],
          rentdetails: {
            section24B: {
              section24BDtls: [
                { loanTknFrom: 'B', bankOrInstnName: 'HDFC BANK', loanAccNoOfBankOrInstnRefNo: 'HL998877', dateofLoan: '2019-06-15', totalLoanAmt: 2500000 },
              ],
            },
          },
        },
      ],
    },
    scheduleEA10_13A: { placeofwork: '1' },
    usrDeductUndChapVIAType: {},
  },
  form24q: {
    incomeDeductions: {
      salary: 1450000,
      perquisitesValue: 0,
      profitsInSalary: 0,
      deductionUs16Ia: 75000,
      entertainmentAlw16Ii: 0,
      professionalTaxUs16Iii: 2400,
    },
    allwncExemptUs10DtlsType: [{ salNatureDesc: '10(5)', salOthAmount: 20000 }],
    scheduleEA10_13A: { actlHRARecv: 0 },
    usrDeductUndChapVIAType: { section80C: 150000, section80CCDEmployeeOrSE: 0, section80TTA: 8000 },
  },
  form26as: {
    tdsOnSalaries: {
      tdsOnSalary: [
        {
          employerOrDeductorOrCollectDetl: { tan: 'BLRA12345B', employerOrDeductorOrCollecterName: 'Acme Software Pvt Ltd' },
          incChrgSal: 1450000,
          totalTDSSal: 110000,
        },
      ],
    },
    tdsOnOthThanSals: {
      tdSonOthThanSal: [
        {
          employerOrDeductorOrCollectDetl: { tan: 'MUMH01234C', employerOrDeductorOrCollecterName: 'HDFC Bank Ltd' },
          sectionCode: '94A',
          grossAmount: 9500,
          taxDeductCreditDtls: { taxDeductedOwnHands: 950, taxClaimedOwnHands: 950 },
        },
      ],
    },
    scheduleTDS3Dtls: {
      tds3Details: [
        {
          panOfTenant: 'BCDPR2345G',
          nameOfTenant: 'Ravi Kumar',
          sectionCode: '9IA',
          grossAmount: 240000,
          taxDeductCreditDtls: { taxDeductedOwnHands: 4800, taxClaimedOwnHands: 4800 },
        },
      ],
    },
    scheduleTCS: {
      tcs: [
        {
          employerOrDeductorOrCollectDetl: { tan: 'DELM09876D', employerOrDeductorOrCollecterName: 'Skyline Motors' },
          amtfrm26AS: 1000,
          amtTCSClaimedThisYear: 1000,
        },
      ],
    },
    taxPayments: { taxPayment: [{ bsrCode: '0510308', dateDep: '2025-12-15', srlNoOfChaln: 12345, amt: 5000 }] },
    incomeDeductionsOthersInc: [
      { othSrcNatureDesc: 'SAV', othSrcOthAmount: 9500 },
      { othSrcNatureDesc: 'DIV', othSrcOthAmount: 12000 },
    ],
    scheduleHP: { propertyDetails: [{ grossRent: 240000, typeOfHP: 'L', tenantDetails: [{ nameOfTenant: 'Ravi Kumar', panOfTenant: 'BCDPR2345G' }] }] },
  },
  Schedule80G: {
    Don50PercentApprReqd: {
      DoneeWithPan: [
        {
          DoneeWithPanName: 'Helping Hands Trust',
          DoneePAN: 'AAATH1234K',
          DoneeARN: 'AAATH1234KE20214',
          AddressDetail: { AddrDetail: '5 Temple Street', CityOrTownOrDistrict: 'Chennai', StateCode: '31', PinCode: 600004 },
          DonationAmtCash: 0,
          DonationAmtOtherMode: 10000,
        },
      ],
    },
    Don100Percent: { DoneeWithPan: [{ DoneeWithPanName: 'Not copied', DonationAmtOtherMode: 5000 }] },
  },
  form10E: { TaxComputation: { section89: 3000 } },
};
