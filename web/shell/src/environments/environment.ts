import { installationSettings } from './settings.generated';

// The page's environment record, fixed at build time and handed to the
// engine and the verification library.
export interface EnvironmentSettings {
  local: boolean;
  sit: boolean;
  uat: boolean;
  production: boolean;
  pt: boolean;
  online: boolean;
  masterApi: string;
  verificationApi: string;
  end: Record<string, string>;
  foPortal: string;
  /** Software id of the creation block of exported returns. */
  softwareId: string;
  // The local signing service of the DSC token, its vendor's download page and the portal's DSC help page.
  signingService: string;
  signingUtility: string;
  dscHelp: string;
  /** The information site holding the Act, the rules and the notifications the pages refer to. */
  taxInfoSite: string;
}

export const environment: EnvironmentSettings = {
  local: false,
  sit: false,
  uat: false,
  production: true,
  pt: false,
  online: false,
  masterApi: installationSettings.portalBaseURL.prod,
  verificationApi: installationSettings.portalBaseURL.prod,
  end: {
    login: '/loginapi/login',
    submit: '/itrweb/auth/v0.1/returns/submit/wzrd',
    saveDraft: '/itrweb/auth/v0.1/returns/save/wzrd',
    insertSla: '/itrweb/auth/v0.1/returns/insertSla/wzrd',
    verifyReturn: '/itrweb/auth/v0.1/returns/validate/wzrd',
    getPrefill: '/itrweb/auth/v0.1/returns/getPrefillCurrentYr',
    onlineDropDown: '/master/getDetails/',
    offlineVersionUpdate: '/schemacheck/versioncheck',
    offlineVersionCheck: '/getAppVersion',
    offlineSaveDraft: '/saveDraft',
    offlineSavePrefill: '/savePrefill',
    offlineGetPrefill: '/getPrefill',
    offlineGetDraft: '/getDraft',
    offlineGetById: '/getById',
    viewDraft: '/itrweb/auth/v0.1/returns/view/wzrd',
    offlineGetDraftsForms: '/getDraftsForms',
    offlineGetDraftsFormsById: '/getSingleDraftForm',
    offlineSaveDraftForms: '/saveDraftForms',
    getDraft: '/itrweb/v0.1/return/savedraft',
    checkIfDraftExist: '/itrweb/auth/v0.1/returns/resume/wzrd',
    getBankDetails: '/servicesapi/auth/getEntity',
    updateRefundFlag: '/servicesapi/auth/updateEntity',
    onlineAddressByPincode: '/master/getDetails/join',
    saveEntity: '/servicesapi/auth/saveEntity',
    formPdf: '/itrweb/auth/v0.1/returns/preview/2026',
    receiptPdf: '/itrweb/auth/v0.1/returns/pdf',
    itrvPdf: '/itrweb/auth/v0.1/returns/itrv',
    dscValidation: '/itrweb/auth/v0.1/returns/validation/dsc',
    verificationServiceGetEntity: '/verificationservices/auth/getEntity',
    verificationServiceSaveEntity: '/verificationservices/auth/saveEntity',
  },
  foPortal: installationSettings.foPortalURL,
  softwareId: installationSettings.softwareId,
  signingService: installationSettings.signingServiceURL,
  signingUtility: installationSettings.signingUtilityURL,
  dscHelp: installationSettings.dscHelpURL,
  taxInfoSite: installationSettings.taxInfoSiteURL,
};

// The address behind the footer's emblem.
export const governmentPortalURL: string = installationSettings.governmentPortalURL;

// The return digest's two constants; the engine uses them wherever it makes the digest.
export const digestKey: string = installationSettings.digestKey;
export const digestIteration: number = Number(installationSettings.digestIteration);
