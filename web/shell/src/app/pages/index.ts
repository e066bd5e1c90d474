import { FileItrReturnsHomeComponent } from './home/file-itr-returns-home.component';
import { ConfirmDeleteDialogComponent } from './home/confirm-delete-dialog.component';

export { FileItrReturnsHomeComponent };

// The pages the root module declares: the home page and its dialog. The
// year's other pages are in the lazily loaded ShellPagesModule.
export const SHELL_PAGES = [FileItrReturnsHomeComponent, ConfirmDeleteDialogComponent];
