import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { FormsModule } from '@angular/forms';
import { RouterModule } from '@angular/router';
import { MatButtonModule } from '@angular/material/button';
import { MatCardModule } from '@angular/material/card';
import { MatDialogModule } from '@angular/material/dialog';
import { MatIconModule } from '@angular/material/icon';
import { MatMenuModule } from '@angular/material/menu';
import { MatTabsModule } from '@angular/material/tabs';
import { TranslatePipe } from '@ngx-translate/core';
import { ConfirmDeleteDialogComponent } from './confirm-delete-dialog.component';
import { FileItrReturnsHomeComponent } from './file-itr-returns-home.component';

// The home page and its delete dialog, fetched on the first visit so that the
// first load carries only the page's frame (tabs and cards come with it).
@NgModule({
  declarations: [FileItrReturnsHomeComponent, ConfirmDeleteDialogComponent],
  imports: [
    CommonModule,
    FormsModule,
    RouterModule.forChild([{ path: '', component: FileItrReturnsHomeComponent }]),
    TranslatePipe,
    MatButtonModule,
    MatCardModule,
    MatDialogModule,
    MatIconModule,
    MatMenuModule,
    MatTabsModule,
  ],
})
export class HomePageModule {}
